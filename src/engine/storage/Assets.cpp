/*
 * Loads textures, atlases, property lists, maps and fonts from one folder and keeps account of
 * what fails. All but property lists are remembered by name; those are read afresh at each
 * request. `textures_` knows a texture only while something holds it, and `keptTextures_` does so
 * until `dropUnusedTextures` lets go. Failures have grades: `noteMissing` records a name,
 * `noteFailure` also prints the reason once, and `noteLoss` counts each time that a caller goes
 * without.
 */
#include "engine/storage/Assets.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "engine/render/Renderer.h"
#include "engine/storage/Png.h"
#include "engine/storage/TmxFile.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

/// Large enough for a body, even with the margins that stages take off.
constexpr Size kBlankSize{64, 64};

/// A damaged file's name or words may hold control characters, which a terminal would obey.
std::string printable(std::string_view text) {
  std::string shown(text);
  // Where char is signed, the bytes of a UTF-8 letter such as "é" are negative, and the test for
  // `c >= 0` lets them through unchanged.
  std::ranges::replace_if(
      shown, [](char c) { return (c >= 0 && c < ' ') || c == '\x7f'; }, '?');
  return shown;
}

std::string sizeText(Size size) {
  return std::to_string(std::lround(size.width)) + " × " + std::to_string(std::lround(size.height)) + " px";
}

/// Its corner and size, as an atlas gives them.
std::string rectText(const Rect& rect) {
  std::ostringstream text;
  // The program's locale might write a decimal comma or group the digits, which would blur the
  // commas between the numbers.
  text.imbue(std::locale::classic());
  text << rect.x << ", " << rect.y << ", " << rect.width << " × " << rect.height;
  return text.str();
}

Rect toRect(const PropertyList& entry) {
  return {entry["x"].toFloat(), entry["y"].toFloat(), entry["width"].toFloat(), entry["height"].toFloat()};
}

/// A blank has no file.
bool isBlank(const Texture& texture) {
  return texture.file(1).empty();
}

bool liesOn(const Texture& texture, const Rect& rect) {
  const Rect whole = Rect::at({}, texture.size());
  // Two opposite corners are enough for an upright rectangle. Zero, negative and not-a-number
  // sizes fail the first two tests.
  return rect.width > 0 && rect.height > 0 && whole.contains(rect.origin()) &&
         whole.contains({rect.right(), rect.top()});
}

}  // namespace

Assets::Assets(std::filesystem::path folder, Renderer& renderer)
    : folder_(std::move(folder)), renderer_(renderer) {}

Assets::~Assets() = default;

template <class T, class Load>
T Assets::cached(ByName<T>& cache, std::string_view file, Load load) {
  // An entry that tests false counts as none, so a failed load is tried again at the next request,
  // and so is a texture that has since been dropped.
  if (const auto found = cache.find(file); found != cache.end() && found->second) return found->second;
  const T loaded = load();
  if (!loaded) noteMissing(file);
  return cache[std::string(file)] = loaded;
}

std::filesystem::path Assets::pathOf(std::string_view file) const {
  return folder_ / file;
}

std::string Assets::nameOf(const std::filesystem::path& file) const {
  const std::filesystem::path name = file.lexically_relative(folder_);
  // Outside the folder the relative path is empty or starts with "..", and the full path is given
  // instead. Inside a folder `data`, `data/ui/a.png` becomes `ui/a.png`.
  return name.empty() || *name.begin() == ".." ? file.string() : name.string();
}

bool Assets::exists(std::string_view file) const {
  std::error_code error;
  // The overload with an error code gives false where the other would throw.
  return is_regular_file(pathOf(file), error);
}

// A blank that stands in is a loss each time that it is given, for it may outlive the scene that asked first.
Texture* Assets::texture(std::string_view file) {
  Texture* found = cached(textures_, file, [&] { return loadTexture(file); });
  if (!found || isBlank(*found)) noteLoss(file);
  return found;
}

Texture* Assets::loadTexture(std::string_view file) {
  std::string whyNot;
  const auto size = measurePng(pathOf(file), &whyNot);
  if (!size) {
    noteFailure(file, whyNot);
    // The bare pointer stays good because `blank` has put the texture in `keptTextures_`.
    return file.empty() ? nullptr : blank(file).texture.get();
  }
  Texture* texture = keptTextures_.emplace_back(new Texture(std::string(file), pathOf(file), *size));
  texture->setHasDenseCopy(hasWholeDenseCopy(*texture));
  renderer_.preload(*texture);
  return texture;
}

// Measured here, before anything decodes it: a twin of the wrong size would be drawn out of shape, and a
// huge one would take gigabytes.
bool Assets::hasWholeDenseCopy(const Texture& texture) {
  constexpr int kDensity = 2;
  const std::filesystem::path twin = texture.file(kDensity);
  std::error_code error;
  // A picture without a twin is ordinary, so nothing is noted.
  if (!is_regular_file(twin, error)) return false;
  std::string whyNot;
  const auto size = measurePng(twin, &whyNot);
  // A 100 × 80 picture needs a twin of 200 × 160.
  const Size wanted{texture.size().width * kDensity, texture.size().height * kDensity};
  if (size == wanted) return true;
  if (size) whyNot = sizeText(*size) + ", not twice the plain picture's " + sizeText(texture.size());
  noteFailure(nameOf(twin), whyNot + "; the plain picture stands in for it");
  return false;
}

void Assets::dropUnusedTextures() {
  // With these Refs gone, only textures held elsewhere are left in `textures_`, and they are taken
  // up again. The renderer reclaims memory last, when the others have been let go.
  keptTextures_.clear();
  for (const auto& [name, survivor] : textures_) {
    if (survivor) keptTextures_.emplace_back(survivor.get());
  }
  renderer_.reclaimMemory();
}

Frame Assets::picture(std::string_view file) {
  Texture* loaded = texture(file);
  return loaded ? Frame::whole(loaded) : Frame{};
}

bool Assets::loadAtlas(std::string_view plistFile) {
  return cached(atlases_, plistFile, [&] {
    const bool isRead = readAtlas(plistFile);
    if (!isRead) noteLoss(plistFile);
    return isRead;
  });
}

bool Assets::readAtlas(std::string_view plistFile) {
  const PropertyList atlas = propertyList(plistFile);
  if (atlas.isNull()) return false;
  if (!atlas["frames"].isDictionary()) {
    noteFailure(plistFile, "no dictionary of frames");
    return false;
  }
  const std::string& sheetFile = atlas["texture"].text();
  Texture* sheet = texture(sheetFile);
  if (!sheet || isBlank(*sheet)) {
    noteFailure(plistFile, "its sheet \"" + sheetFile + "\" does not load");
    return false;
  }
  // Gathered apart and merged at the end, so that one bad frame leaves `atlasFrames_` as it was.
  ByName<Frame> frames;
  for (const auto& [name, entry] : atlas["frames"].entries()) {
    if (!liesOn(*sheet, toRect(entry))) {
      noteFailure(plistFile, "frame \"" + name + "\" (" + rectText(toRect(entry)) + ") lies off its " +
                                 sizeText(sheet->size()) + " sheet");
      return false;
    }
    frames[name] = {sheet, toRect(entry), name};
  }
  // `merge` does not replace: a name that an earlier atlas brought keeps its frame.
  atlasFrames_.merge(frames);
  return true;
}

Frame Assets::atlasFrame(std::string_view name) {
  if (const auto found = atlasFrames_.find(name); found != atlasFrames_.end()) return found->second;
  noteLoss(name);
  return blank(name);
}

Frame Assets::blank(std::string_view name) {
  if (!usesBlanks_) return {};
  // The empty path is what `isBlank` knows it by. Each call makes a new texture, kept until the
  // next `dropUnusedTextures`.
  return Frame::whole(keptTextures_.emplace_back(new Texture(std::string(name), {}, kBlankSize)));
}

PropertyList Assets::propertyList(std::string_view file) {
  std::string whyNot;
  PropertyList list = PropertyList::load(pathOf(file), &whyNot);
  if (list.isNull()) noteLoss(file, whyNot);
  return list;
}

std::shared_ptr<const TmxFile> Assets::tmx(std::string_view file) {
  if (const auto found = maps_.find(file); found != maps_.end() && found->second) return found->second;
  std::string whyNot;
  auto loaded = TmxFile::load(pathOf(file), &whyNot);
  if (!loaded) noteLoss(file, whyNot);
  return maps_[std::string(file)] = std::move(loaded);
}

// A font that fails is not tried again: text asks for one glyph after another.
std::shared_ptr<Typeface> Assets::typeface(std::string_view file) {
  if (const auto found = typefaces_.find(file); found != typefaces_.end()) return found->second;
  std::string whyNot;
  auto loaded = Typeface::load(pathOf(file), &whyNot);
  if (!loaded) noteFailure(file, whyNot);
  return typefaces_[std::string(file)] = std::move(loaded);
}

void Assets::noteMissing(std::string_view what) {
  // An empty name is how a caller asks for no picture at all.
  if (!what.empty()) missing_.emplace(what);
}

void Assets::noteLoss(std::string_view what) {
  if (what.empty()) return;
  noteMissing(what);
  ++lossCount_;
}

void Assets::noteLoss(std::string_view file, std::string_view why) {
  // A map that fails at three requests is printed once but adds 3 to `lossCount_`.
  noteFailure(file, why);
  noteLoss(file);
}

void Assets::noteFailure(std::string_view file, std::string_view why) {
  if (file.empty()) return;
  noteMissing(file);
  // Only the name decides, so a second reason for the same file is not printed.
  if (named_.emplace(file).second) std::cerr << printable(file) << ": " << printable(why) << '\n';
}

}  // namespace engine
