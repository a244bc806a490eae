/*
 * Makes props into pickups that change the hero's pad. Wing and gun both go through `offer`, which
 * hides the item, plays the chime and removes it before the effect runs. The wing swaps the first
 * button's function, and that button's type is then the only record of fly mode that is consulted
 * here.
 */
#include "game/stages/common/Pickups.h"

#include "game/overlays/DPadLayer.h"
#include "game/util/Hook.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

void offer(TrapStageLayer& stage, GameObject* item, std::function<void()> taken) {
  // Static: it is taken where it lies, however it bobs.
  stage.giveBody(item, {.sensor = true});
  // The item's `isTriggered` is what stops a second taking, so an item whose flag is already set
  // cannot be taken.
  TrapStageLayer::onFirstHeroTouch(item, [&stage, item, taken = std::move(taken)] {
    item->setVisible(false);
    playEffect("Audio_gold.mp3");
    stage.remove(item);
    taken();
  });
}

}  // namespace

GameObject* addWing(TrapStageLayer& stage, Vec2 corner, std::function<void()> taken) {
  GameObject* wing = stage.addProp("Wing.png", corner);
  wing->run(bobbing(10, 1.2f));
  offer(stage, wing, [&stage, taken = std::move(taken)] {
    changeToFlyMode(stage);
    callHook(taken);
  });
  return wing;
}

void changeToFlyMode(TrapStageLayer& stage) {
  stage.hero()->idleFrameName = "Player_fly_1.png";
  stage.hero()->jumpInput = false;
  stage.getDPadLayer()->changeFunc1(eFuncType::Fly, "Thumb_dpad_fly.png");
}

bool isInFlyMode(const TrapStageLayer& stage) {
  return stage.getDPadLayer()->getFunc1Type() == eFuncType::Fly;
}

void offerGun(TrapStageLayer& stage, GameObject* gun, std::function<void()> taken) {
  offer(stage, gun, [&stage, taken = std::move(taken)] {
    stage.getDPadLayer()->addBtnFunc2();
    callHook(taken);
  });
}

}  // namespace game
