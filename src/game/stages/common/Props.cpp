/*
 * Builds props that answer the hero's touch or change their looks. Coins and clouds get a sensor
 * body and a handler, and both heed `isTriggered`: the coin spends it on the first touch, the
 * cloud only reads it. The lever has no handler of its own; it keeps its state and shows the
 * picture that belongs to it.
 */
#include "game/stages/common/Props.h"

namespace game {

GameObject* addCoinPickup(TrapStageLayer& stage, Vec2 centre, std::function<void()> taken) {
  return makeCoin(stage, stage.addPropAround("Gold.png", centre), std::move(taken));
}

GameObject* makeCoin(TrapStageLayer& stage, GameObject* coin, std::function<void()> taken) {
  stage.giveBody(coin, {.sensor = true});
  TrapStageLayer::onFirstHeroTouch(coin, [coin, taken = std::move(taken)] {
    coin->setVisible(false);
    playEffect("Audio_gold.mp3");
    // This is called without a check, so the caller must pass a real function; an empty one
    // throws.
    taken();
  });
  return coin;
}

GameObject* addBadCloud(TrapStageLayer& stage, Vec2 corner, BodyType type) {
  GameObject* cloud = stage.addProp("Cloud_0.png", corner);
  stage.giveBody(cloud, {.type = type, .sensor = true, .nodeDriven = true, .gravityScale = 0});
  TrapStageLayer::onHeroTouch(cloud, [&stage, cloud] {
    if (cloud->isTriggered) return;
    stage.killHero(Cry::No);
    cloud->setPicture("Cloud_0_bad.png");
  });
  return cloud;
}

Lever* Lever::add(TrapStageLayer& stage, Vec2 corner, int z, Look look) {
  Lever* lever = stage.add(make<Lever>(look), corner, z);
  stage.giveBody(lever, {.sensor = true});
  return lever;
}

Lever::Lever(Look look) : look_(look) {
  showState();
}

bool Lever::toggle(std::string_view sound) {
  on_ = !on_;
  showState();
  playEffect(sound);
  return on_;
}

void Lever::showState() {
  if (look_ == Look::Dark) {
    setPicture(on_ ? "Switch_machine_on_in_black.png" : "Switch_machine_off_in_black.png");
  } else {
    setPicture(on_ ? "Switch_machine_on.png" : "Switch_machine_off.png");
  }
}

GameObject* giveBrickFace(GameObject* brick, std::string_view picture) {
  auto* face = GameObject::create(picture, brick, 1);
  face->setPosition(brick->getCenter());
  return face;
}

void wince(GameObject* face, float seconds) {
  face->setPicture("Brick_pure_emoji_hurt.png");
  // It ends on the cute picture whatever face the brick wore before.
  face->run(sequence(delay(seconds), showPicture("Brick_pure_emoji_cute.png")));
}

void waveSword(TrapStageLayer& stage, ShitKing* king, BodyType type, bool sensor) {
  king->run(loopAnimation({"ShitKing_sword_1.png", "ShitKing_sword_2.png"}, 0.3f));
  king->setFaceAndSmokeVisible(false);
  // The box is shifted 17 towards positive x, whichever way the king looks, which is why he has to
  // face right beforehand.
  stage.giveBody(king, {.type = type, .size = {68, 64}, .offset = {17, 0}, .sensor = sensor});
}

}  // namespace game
