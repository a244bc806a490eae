/*
 * Puts a bird together from a body with a flapping wing and an eye laid over its centre. `init`
 * must have run before `setStraining`, which swaps only the eye's picture.
 */
#include "game/stages/common/Bird.h"

#include "game/util/StringUtil.h"

namespace game {

Bird* Bird::add(Node* parent, int z, int kind) {
  auto* bird = make<Bird>(kind);
  parent->addChild(bird, z);
  return bird;
}

bool Bird::init() {
  if (!initWithFile(pictureOf("body")) || !myInit()) return false;
  addPart("wing_1")->run(loopAnimation({pictureOf("wing_1"), pictureOf("wing_2")}, 0.5f));
  eye_ = addPart("eye_1");
  return true;
}

void Bird::setStraining(bool straining) {
  eye_->mySetSpriteFrame(pictureOf(straining ? "eye_2" : "eye_1"));
}

std::string Bird::pictureOf(std::string_view part) const {
  // Kind 0 with "eye_1" gives "PrologueDual_birds_1_eye_1.png".
  return fillIn("PrologueDual_birds_%d_", kind_ + 1).append(part).append(".png");
}

GameObject* Bird::addPart(std::string_view part) {
  auto* piece = GameObject::create(pictureOf(part), this, 1);
  piece->setPosition(getCenter());
  return piece;
}

}  // namespace game
