/*
 * Gets frames for sprites through `assets()`, fits the node's size to them in `setFrame`, and
 * hands them to the renderer with the colour that `drawColor` works out.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Assets.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
  return create(assets().picture(file));
}

Sprite* Sprite::create(const Frame& frame) {
  if (!frame) return nullptr;
  Sprite* sprite = create();
  sprite->setFrame(frame);
  return sprite;
}

bool Sprite::setPicture(std::string_view file) {
  const Frame frame = assets().picture(file);
  setFrame(frame);
  return static_cast<bool>(frame);
}

void Sprite::setFrame(const Frame& frame) {
  if (!frame) return;
  frame_ = frame;
  setSize(frame.rect.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
  if (!frame_) return;
  // The frame's own size counts here, so a later `setSize` does not stretch the picture.
  const Rect rect = Rect::at({}, frame_.rect.size());
  // The flip is multiplied on the right, so it acts within the sprite's own space before the
  // sprite is placed.
  renderer.drawPicture(flip_ == Flip::None ? toWorld : toWorld * flipping(flip_, rect), rect, *frame_.texture,
                       frame_.rect, drawColor());
}

SpriteBatch* SpriteBatch::create(std::string_view file) {
  Texture* texture = assets().texture(file);
  return texture ? make<SpriteBatch>(texture) : nullptr;
}

}  // namespace engine
