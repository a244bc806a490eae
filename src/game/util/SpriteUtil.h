#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace game {

class GameObject;

class SpriteUtil {
 public:
  SpriteUtil() = delete;

  /// The whole of a picture file.
  static Frame createSpriteFrame(std::string_view file);
  /// Adds a picture in the middle of `parent`. Null without a parent or a picture.
  static GameObject* makePartOfSprite(std::string_view file, Node* parent, int tag);
};

}  // namespace game
