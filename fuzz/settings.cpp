// The settings store: a file left by an earlier launch, or damaged, or written by hand, read and written
// back.

#include "engine/storage/Settings.h"
#include "Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::inputFile(data, size, "settings.xml");
  std::string kept;
  {
    engine::Settings settings(file);
    // A file that cannot be read at all is left alone, and the store stays in memory.
    if (!settings.problem().empty()) return 0;
    kept = settings.getString("fuzz", "");
    (void)settings.getBool("music");
    (void)settings.getInt("coins");
    settings.setString("fuzz", kept + "<&\"\x01 \n\t>");
    settings.setInt("coins", settings.getInt("coins") + 1);
    settings.flush();
    if (!settings.awaitFlush()) fuzz::fail("the store could not be written");
  }
  // What was written must read back as it was left.
  const engine::Settings again(file);
  if (again.getString("fuzz") != kept + "<&\"\x01 \n\t>")
    fuzz::fail("a setting did not survive being written");
  return 0;
}
