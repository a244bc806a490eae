#include "Harness.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Settings.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// Removed when the process ends; after a crash it stays, with the last input in it.
class Folder {
 public:
  Folder() {
    const fs::path shared = "/dev/shm";
    std::error_code error;
    // Shared memory spares the disk a write for each input. Where it is missing, the check answers
    // false instead of throwing, and the usual temporary folder serves.
    std::string pattern =
        (fs::is_directory(shared, error) ? shared : fs::temp_directory_path()) / "tumblewick-fuzz-XXXXXX";
    // Replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) fail("cannot make a folder for the input");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Time stands still, so that an input behaves the same whenever it is run again.
struct StillClock final : engine::Clock {
  std::uint64_t nanoseconds() override { return 1'700'000'000'000'000'000; }
  engine::Date today() override { return {2024, 3, 14}; }
};

struct QuietShell final : engine::Shell {
  engine::Language language() override { return engine::Language::English; }
  void showMessageBox(const std::string&, const std::string&) override {}
};

struct World {
  engine::NullRenderer renderer;
  engine::SilentAudioDevice audio;
  StillClock clock;
  QuietShell shell;
  engine::Settings settings;
  // Optional, so that the world can exist before the assets are checked and the engine is built
  // from its other members.
  std::optional<engine::Engine> engine;
};

}  // namespace

fs::path builtAssets() {
  return TUMBLEWICK_ASSET_DIR;
}

fs::path inputFile(const std::uint8_t* data, std::size_t size, std::string_view name) {
  // Made on the first call and kept for the later ones.
  static const Folder folder;
  // Whatever a loader left beside the last one goes, so that one input cannot change what the next finds.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path(), error))
    fs::remove_all(entry, error);
  fs::path file = folder.path() / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // Flushing brings out a failed write, such as on a full disk, before a loader meets a truncated
  // file.
  if (!out.flush()) fail("cannot write the input");
  return file;
}

void fail(std::string_view problem) {
  // A view need not end in a null character, so its length is passed along.
  std::fprintf(stderr, "==fuzz== %.*s\n", static_cast<int>(problem.size()), problem.data());
  // Aborting skips the destructors of statics, which is why the input's folder survives.
  std::abort();
}

void startEngine() {
  // Never destroyed: at the exit it would outlive what it holds.
  static World& world = *new World;
  // Targets call this for every input; only the first call builds anything.
  if (world.engine) return;
  if (!fs::is_directory(builtAssets())) fail("no built assets; build the target `assets` first");
  world.engine.emplace(engine::Platform{
      world.renderer, world.audio, world.clock, world.shell, world.settings, builtAssets(), {800, 480}});
  engine::director().setDesignSize({800, 480});
  // An empty scene, on which targets can hang their nodes through runningScene().
  engine::director().replaceScene(engine::Scene::create());
  engine::director().step();
}

}  // namespace fuzz
