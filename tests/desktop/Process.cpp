/*
 * Runs a function, or through it another program, in a forked child and collects how it ended.
 * Waiting is done by polling, so a child that hangs makes a test fail instead of blocking it for
 * ever.
 */
#include "desktop/Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace desktop {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

Process::Process(const std::function<void()>& body) : id_(::fork()) {
  if (id_ < 0) throw std::runtime_error("cannot fork");
  if (id_ > 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // No exception may climb back into the copy of the test.
  [&]() noexcept { body(); }();
  ::_exit(0);
}

Process::~Process() {
  if (terminate() < 0) ::kill(id_, SIGKILL);
}

bool Process::hasEnded() {
  // A child can be collected just once, so the result is kept and later calls do not wait again.
  if (int status = 0; !exitCode_ && ::waitpid(id_, &status, WNOHANG) == id_) {
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exitCode_.has_value();
}

int Process::exitCode() {
  return eventually([this] { return hasEnded(); }) ? *exitCode_ : -1;
}

int Process::terminate() {
  // Once the child is collected the system may give its number to another process, so no signal is
  // sent then.
  if (!hasEnded()) ::kill(id_, SIGTERM);
  return exitCode();
}

void execute(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  ::execvp(arguments[0], arguments.data());
  // Reached only if the program could not be started.
  std::perror(arguments[0]);
  ::_exit(127);
}

}  // namespace desktop
