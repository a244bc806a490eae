/*
 * Runs the whole game without a window for a script, and checks it when it ends. The constructor
 * puts language, settings and asset folder in place before `launch`, which opens an offscreen
 * surface if pictures are wanted and then starts the engine and the game. `afterStep` paces the
 * sound, draws and takes the pictures; `shutDown` reports missing assets and leaks and frees what
 * `launch` made. `relaunch` is `shutDown` and `launch` in a row on the same `store`, so settings
 * carry over.
 */
#include "support/Pilot.h"

#include <SDL_error.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/render/gles/GlesRenderer.h"
#include "engine/render/gles/OffscreenSurface.h"
#include "engine/storage/Assets.h"
#include "game/app/AppDelegate.h"
#include "game/services/ShareManager.h"
#include "support/SoundToFile.h"

namespace game {
namespace {

constexpr float kVisibleHeight = 480;

std::string environment(const char* variable, std::string_view fallback = {}) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty counts as unset.
  return std::string(value && *value ? value : fallback);
}

std::filesystem::path shotFolder() {
  const std::filesystem::path root = environment("TUMBLEWICK_SHOTS");
  if (root.empty()) return {};
  std::string name = runName();
  // A slash in a run's name would make nested folders: `Maps/Play.Wins/0` becomes
  // `Maps.Play.Wins.0`.
  std::ranges::replace(name, '/', '.');
  std::filesystem::create_directories(root / name);
  return root / name;
}

void write(Settings& store, std::string_view key, bool value) {
  store.setBool(key, value);
}
void write(Settings& store, std::string_view key, int value) {
  store.setInt(key, value);
}
void write(Settings& store, std::string_view key, const std::string& value) {
  store.setString(key, value);
}

}  // namespace

Pilot::Pilot(PilotOptions options, Caller caller)
    : options_(std::move(options)),
      origin_(caller),
      shotFolder_(shotFolder()),
      soundToFile_(SoundToFile::fromEnvironment(sound)) {
  speak(options_.language.empty() ? environment("TUMBLEWICK_LANGUAGE", "en") : options_.language);
  for (const PilotOptions::Setting& setting : options_.settings) {
    std::visit([&](const auto& value) { write(store, setting.first, value); }, setting.second);
  }
  store.flush();
  if (!options_.assetFolder.empty()) assetFolder_ = options_.assetFolder;
  launch();
}

Pilot::~Pilot() {
  if (!application_) return;
  // Only when an exception is unwinding the script, and before `shutDown`, while there is still a
  // scene to draw.
  if (std::uncaught_exceptions() > 0) shot("failure");
  shutDown();
}

void Pilot::relaunch() {
  shutDown();
  launch();
}

AudioDevice& Pilot::heard() {
  return soundToFile_ ? static_cast<AudioDevice&>(*soundToFile_) : sound;
}

void Pilot::speak(std::string_view language) {
  java.simplifiedChinese = language == "zh_cn";
  java.traditionalChinese = language == "zh_tw";
  const bool chinese = java.simplifiedChinese || java.traditionalChinese;
  if (!chinese && language != "en") throw Failure(fmt::format("no such language: {}", language), origin_);
  device.deviceLanguage = chinese ? Language::Chinese : Language::English;
}

void Pilot::launch() {
  application_ = createApplication(java);
  const int width = options_.width ? options_.width : std::stoi(environment("TUMBLEWICK_WIDTH", "800"));
  // The width is given in points at a height of 480, and scaled to pixels: 800 on a screen 960
  // pixels high makes 1600.
  const Size screen{std::round(width * options_.pixelHeight / kVisibleHeight), options_.pixelHeight};
  if (options_.drawn || !shotFolder_.empty()) openScreen(screen);
  startEngine(screen, renderer_.get(), &heard());
  if (!application_->launch()) reportFailure({"the game did not launch", origin_});
  director().step();
}

void Pilot::openScreen(Size pixels) {
  surface_ = OffscreenSurface::create(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  if (!surface_) throw Failure(fmt::format("cannot draw offscreen: {}", SDL_GetError()), origin_);
  renderer_ = std::make_unique<GlesRenderer>();
}

// Runs in the destructor too, so it reports failures rather than throwing them. The missing assets
// are read while the engine still exists, and the renderer goes before the surface it draws on.
void Pilot::shutDown() {
  if (const auto& missing = assets().missing(); !missing.empty()) {
    reportFailure({fmt::format("the game asked for what is missing: {}", fmt::join(missing, ", ")), origin_});
  }
  if (const int leaked = stopEngine())
    reportFailure({fmt::format("{} objects have leaked", leaked), origin_});
  application_.reset();
  renderer_.reset();
  surface_.reset();
  // The game has quit, and what it played with it.
  heard().stopAllEffects();
  heard().stopMusic();
  if (soundToFile_) fmt::print("{}: {}\n", runName(), soundToFile_->takeReport());
}

void Pilot::afterStep() {
  if (soundToFile_) soundToFile_->pace();
  const bool onTheSecond = frameCount() % kFramesPerSecond == 0;
  // Now and then even without a screen, so that the nodes' drawing code runs in every test.
  if (options_.drawn || onTheSecond) director().draw();
  // One picture for each second of game time: frame 120 is saved as `002`.
  if (onTheSecond) shot(fmt::format("{:03}", frameCount() / kFramesPerSecond));
}

void Pilot::shot(std::string_view name) {
  if (shotFolder_.empty()) return;
  director().draw();
  const std::filesystem::path file = shotFolder_ / fmt::format("{}.png", name);
  // There is a renderer whenever there is a shot folder, as `launch` opens the screen for either
  // reason.
  if (!renderer_->readPixels().savePng(file)) reportFailure({"cannot save " + file.string(), origin_});
}

void Pilot::completeShare(bool succeeded, Caller caller) {
  // Each share that the game starts can be completed once: after one share, the second call fails.
  if (sharesCompleted_++ >= java.shares) fail("the game has started no share", caller);
  ShareManager::sharedInstance()->shareComplete(succeeded);
  frames(2);
}

}  // namespace game
