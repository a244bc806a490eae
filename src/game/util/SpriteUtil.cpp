/*
 * Fetches pictures by file name and mounts them as tagged parts on a parent node.
 */
#include "game/util/SpriteUtil.h"

#include "engine/storage/Assets.h"
#include "game/objects/GameObject.h"

namespace game {

Frame SpriteUtil::createSpriteFrame(std::string_view file) {
  return assets().picture(file);
}

GameObject* SpriteUtil::makePartOfSprite(std::string_view file, Node* parent, int tag) {
  GameObject* part = parent && !file.empty() ? GameObject::create(file, parent, 1) : nullptr;
  if (!part) return nullptr;
  // A child is placed in its parent's own space, so half the parent's size is the middle wherever
  // the parent stands.
  part->setPosition(parent->box().size().middle());
  part->setTag(tag);
  return part;
}

}  // namespace game
