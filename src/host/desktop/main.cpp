/*
 * Reads the options, then prints the usage or plays the game, and turns a std::runtime_error into
 * one line on standard error and a failing exit code.
 */
#include <cstdlib>
#include <iostream>
#include <vector>

#include "game/app/AppDelegate.h"
#include "host/desktop/DesktopShell.h"
#include "host/desktop/Options.h"
#include "host/desktop/Play.h"

int main(int argc, char** argv) try {
  using namespace desktop;
  // The vector may go at the end of this line, since Options keeps numbers and flags but no view
  // of the arguments.
  const Options options = Options::parse(std::vector<std::string_view>(argv + 1, argv + argc));
  if (options.help) {
    std::cout << Options::kUsage << '\n';
    return EXIT_SUCCESS;
  }
  DesktopShell shell;
  play(*game::createApplication(shell), shell, options);
  return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
  std::cerr << "tumblewick: " << error.what() << '\n';
  return EXIT_FAILURE;
}
