#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/storage/PropertyList.h"

namespace engine {

class Renderer;

/// The files that ship with the game, by their bare names; an absolute path is taken as it is.
/// A file that is absent or damaged fails to load, and is noted in `missing`.
class Assets {
 public:
  Assets(std::filesystem::path folder, Renderer& renderer);
  ~Assets();

  std::filesystem::path pathOf(std::string_view file) const;
  bool exists(std::string_view file) const;

  /// Cached. Null on failure.
  Texture* texture(std::string_view file);
  /// The whole of a picture file.
  Frame picture(std::string_view file);
  /// Makes the frames of an atlas known to `atlasFrame`. Loading one again costs nothing.
  bool loadAtlas(std::string_view plistFile);
  Frame atlasFrame(std::string_view name);
  /// A null value on failure.
  PropertyList propertyList(std::string_view file);

  /// The shipped game stays silent about what it could not find; tests look here.
  void noteMissing(std::string_view what);
  const std::set<std::string>& missing() const;
};

}  // namespace engine
