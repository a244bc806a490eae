#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/storage/PropertyList.h"

namespace engine {

class Renderer;
class Typeface;
struct TmxFile;

/// The files that ship with the game, by their bare names; an absolute path is taken as it is.
/// A file that is absent or damaged fails to load, and is noted in `missing`.
class Assets {
 public:
  Assets(std::filesystem::path folder, Renderer& renderer);
  ~Assets();

  std::filesystem::path pathOf(std::string_view file) const;
  /// The name under which `pathOf` finds the file, or its whole path if it lies elsewhere.
  std::string nameOf(const std::filesystem::path& file) const;
  bool exists(std::string_view file) const;

  /// From now on a picture or atlas frame that fails to load is replaced by a small blank one, so that a
  /// scene can be built and played without it.
  void useBlanksForFailedPictures() { usesBlanks_ = true; }

  /// Cached. Null on failure.
  Texture* texture(std::string_view file);
  /// The whole of a picture file.
  Frame picture(std::string_view file);
  /// Makes the frames of an atlas known to `atlasFrame`. Loading one again costs nothing.
  bool loadAtlas(std::string_view plistFile);
  Frame atlasFrame(std::string_view name);
  /// A null value on failure.
  PropertyList propertyList(std::string_view file);
  /// Cached. Null on failure.
  std::shared_ptr<const TmxFile> tmx(std::string_view file);
  /// Cached, and so is a failure. Null on failure.
  std::shared_ptr<Typeface> typeface(std::string_view file);

  /// Lets go of the textures that no node or frame holds. The director calls it after a change of scene.
  void dropUnusedTextures();

  /// A text key, glyph or shape name that is not there. The game stays silent about these; tests look here.
  void noteMissing(std::string_view what);
  /// What was asked for and could not be given, with nothing but a blank or nothing at all to stand in for
  /// it: a picture, an atlas frame, a map or a property list that does not load, or a shape that its file
  /// lacks. Noted as missing, and counted.
  void noteLoss(std::string_view what);
  /// The same for a file, which is also named with the reason, as by `noteFailure`.
  void noteLoss(std::string_view file, std::string_view why);
  /// How many losses there have been this launch. A scene that compares it before and after knows whether a
  /// piece of it is missing; a font, a sound or a picture's dense copy each have a stand-in, and count for
  /// nothing.
  int lossCount() const { return lossCount_; }
  /// A file that is absent or does not load: noted as missing, and named once a launch on stderr with the
  /// reason, such as `TMX_2_2.tmx: layer "Platform" has 1,999 cells for a 100 × 20 map`.
  void noteFailure(std::string_view file, std::string_view why);
  const std::set<std::string>& missing() const { return missing_; }
  /// The same, and forgets them.
  std::set<std::string> takeMissing() { return std::exchange(missing_, {}); }

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  template <class T, class Load>
  T cached(ByName<T>& cache, std::string_view file, Load load);
  Texture* loadTexture(std::string_view file);
  bool hasWholeDenseCopy(const Texture& texture);
  Frame blank(std::string_view name);
  bool readAtlas(std::string_view plistFile);

  std::filesystem::path folder_;
  Renderer& renderer_;
  ByName<Weak<Texture>> textures_;
  std::vector<Ref<Texture>> keptTextures_;
  ByName<bool> atlases_;
  ByName<Frame> atlasFrames_;
  ByName<std::shared_ptr<const TmxFile>> maps_;
  ByName<std::shared_ptr<Typeface>> typefaces_;
  std::set<std::string> missing_;
  std::set<std::string, std::less<>> named_;
  int lossCount_ = 0;
  bool usesBlanks_ = false;
};

}  // namespace engine
