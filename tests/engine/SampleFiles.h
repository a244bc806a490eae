#pragma once

#include <fmt/format.h>

#include "engine/render/gles/Image.h"
#include "support/TempFolder.h"

namespace engine {

/// Small assets of a test's own. Each function gives a path that `Assets` takes as a file's name.
class SampleFiles : public TempFolder {
 public:
  /// A picture of one colour with `patches` painted over it.
  std::string picture(std::string_view name, int width, int height, Color color,
                      std::initializer_list<std::pair<PixelRect, Color>> patches = {}) const {
    Image image(width, height, color);
    for (const auto& [area, paint] : patches) {
      for (int y = area.y; y < area.y + area.height; ++y)
        std::fill_n(&image.at(area.x, y), area.width, paint);
    }
    std::filesystem::create_directories((*this / name).parent_path());
    image.savePng(*this / name);
    return *this / name;
  }

  /// Three by two tiles of 24 points. Tile 1 is red; tile 2 is green and has a property.
  std::string mapText() const {
    const std::string tiles = picture("Tiles.png", 52, 26, kRed, {{{26, 0, 26, 26}, kGreen}});
    return fmt::format(R"(<map width="3" height="2" tilewidth="24" tileheight="24">
      <tileset firstgid="1" tilewidth="24" tileheight="24" margin="1" spacing="2">
        <image source="{}" width="52" height="26"/>
        <tile id="1"><properties><property name="ignore" value="1"/></properties></tile>
      </tileset>
      <layer name="Back"><data encoding="csv">0,0,1, 0,0,0</data></layer>
      <layer name="Platform"><data encoding="csv">2,0,0, 1,1,1</data></layer>
    </map>)",
                       tiles);
  }
  std::string map() const { return write("Map.tmx", mapText()); }
};

}  // namespace engine
