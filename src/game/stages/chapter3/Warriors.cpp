/*
 * Sets up the battle's kinds of unit and their ways of fighting. A sword unit gets an endless
 * swing from beginAttack, and each round of it ends in a strike, whether or not the target is
 * near. A shooter needs no such call: its update starts and stops the firing loop as the target
 * comes into range or leaves it. Each dead override calls its base first, then adds its own sound,
 * picture or halt.
 */
#include "game/stages/chapter3/Warriors.h"

#include "game/services/AudioManager.h"
#include "game/stages/common/Slimes.h"
#include "game/util/MiscUtil.h"

namespace game {

// What is left out keeps its default: an attack of 1, a range of 0, facing right.
WarriorCastle::WarriorCastle() : Warrior("Warrior_castle.png", {.health = 100, .barWidth = 40}) {}

void WarriorCastle::dead() {
  Warrior::dead();
  getFrameBar()->setVisible(true);
}

// Swords.

SwordWarrior::SwordWarrior(std::string_view picture, int range, bool isFaceToRight)
    : Warrior(picture, {.health = 24, .attackPoint = 2, .range = range, .isFaceToRight = isFaceToRight}) {}

// Has to be called from init, because beginAttack, end and dead all use the sword.
void SwordWarrior::holdSword(GameObject* sword) {
  swordWithHand_ = sword;
  sword->setRotation(raisedAngle());
}

void SwordWarrior::beginAttack() {
  // A second call must not leave two swings running, which would double the blows.
  swordWithHand_->stopAllActions();
  // The blow falls when the sword is up again, so there is one every 0.6 seconds.
  swordWithHand_->run(
      forever(sequence(rotateTo(0.3f, 0), rotateTo(0.3f, raisedAngle()), call([this] { strike(); }))));
}

void SwordWarrior::end() {
  Warrior::end();
  swordWithHand_->stopAllActions();
}

void SwordWarrior::dead() {
  Warrior::dead();
  playEffect("Audio_slime_hurt.mp3");
  swordWithHand_->setVisible(false);
  swordWithHand_->stopAllActions();
}

// Taking off 3 shifts the draw: a 0 gives -3, which takes the unit 3 pixels into its target.
WarriorMelee::WarriorMelee()
    : SwordWarrior("Warrior_melee_idle.png", MiscUtil::getRandom(-6, 6) - 3, true),
      walkAction_(loopAnimation(numbered("Warrior_melee_walk_%d.png", 1, 2), 0.4f)) {}

bool WarriorMelee::init() {
  if (!SwordWarrior::init()) return false;
  auto* sword = GameObject::create("Warrior_melee_sword.png", this, 1);
  sword->setAnchor({0, 0.5f});
  sword->setPosition({36, 28});
  holdSword(sword);
  return true;
}

void WarriorMelee::walk() {
  SwordWarrior::walk();
  setLooping(walkAction_, true);
}

void WarriorMelee::stop() {
  SwordWarrior::stop();
  setLooping(walkAction_, false);
  // Set once the loop has stopped, or the next walking frame would replace it.
  setPicture("Warrior_melee_idle.png");
}

void WarriorMelee::dead() {
  SwordWarrior::dead();
  setLooping(walkAction_, false);
  setPicture("Warrior_melee_cry.png");
}

WarriorSlimeBoy::WarriorSlimeBoy() : SwordWarrior("Slime_laugh.png", MiscUtil::getRandom(-3, 3) - 3, false) {}

bool WarriorSlimeBoy::init() {
  if (!SwordWarrior::init()) return false;
  holdSword(giveSword(this, {25, 14}));
  return true;
}

void WarriorSlimeBoy::dead() {
  SwordWarrior::dead();
  setPicture("Slime_tear.png");
}

// Shooters.

ShootingWarrior::ShootingWarrior(std::string_view aiming, std::string_view firing, bool isFaceToRight)
    : Warrior(aiming, {.health = 10,
                       .attackPoint = 2,
                       .range = MiscUtil::getRandom(-10, 10) + 260,
                       .barWidth = 14,
                       .isFaceToRight = isFaceToRight}),
      fireAction_(
          forever(sequence(showPicture(std::string(aiming)), delay(0.25f), showPicture(std::string(firing)),
                           call([this] { fire(); }), delay(0.4f)))) {}

void ShootingWarrior::update(float dt) {
  Warrior::update(dt);
  // Without the test for death, a target still in range would start the loop that dead has
  // stopped.
  if (!isDead) setLooping(fireAction_, isInRange());
}

void ShootingWarrior::dead() {
  Warrior::dead();
  playEffect("Audio_slime_hurt.mp3");
  setLooping(fireAction_, false);
}

bool WarriorSlimeGirl::init() {
  if (!ShootingWarrior::init()) return false;
  butterFLy_ = giveButterfly(this);
  return true;
}

void WarriorSlimeGirl::dead() {
  ShootingWarrior::dead();
  butterFLy_->run(fadeOut(0.5f));
  setPicture("Slime_tear.png");
}

}  // namespace game
