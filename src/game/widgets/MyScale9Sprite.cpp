/*
 * Creates a nine-slice sprite from a file and its cap insets, turning a failed load into null.
 */
#include "game/widgets/MyScale9Sprite.h"

namespace game {

MyScale9Sprite* MyScale9Sprite::create(std::string_view file, Rect capInsets) {
  auto* sprite = make<MyScale9Sprite>();
  sprite->setCapInsets(capInsets);
  return sprite->setPicture(file) ? sprite : nullptr;
}

}  // namespace game
