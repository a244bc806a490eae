/*
 * Builds a stage in which the places where earlier attempts ended become scenery. The scene keeps
 * the list of resting places from one attempt to the next; restart() adds to it, and the layer
 * reads it through its parent scene while it is being built. The rest hangs on first touches: the
 * fake floors break piece by piece, and the lever swaps the three sticks for longer ones. A touch
 * on the board brings up its second text, once per layer.
 */
#include "game/stages/chapter2/Stage2_6.h"

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Props.h"
#include "game/util/CooUtil.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {
namespace {

struct Stage2_6SceneRegister {
  static Scene* newInstance() { return Stage2_6Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage2_6Scene", newInstance};
};

}  // namespace

void Stage2_6Scene::restart() {
  const Player* hero = getPlatformLayer()->getPlayer();
  // Nothing is noted for a hero who cannot jump at this moment. The position has to be read before
  // the base restart, while the old layer still has its hero.
  if (hero->canJump()) deadInfos_.push_back({hero->position(), hero->scaleX()});
  StageScene::restart();
}

void Stage2_6Layer::initStageWithPhysics() {
  initDeadPlayers();
  addRhymeBoard();
  addFakeFloorT({10, 0, 2, 3});
  addFakeFloorT({46, 0, 4, 3});
  upStick_ = RotatingStick::add(*this, {552, 120}, -kQuarterTurn);
  bottomStick_ = RotatingStick::add(*this, {552, 408}, kQuarterTurn, -kPi);
  addLever();
  addWarningFlags();
  endStick_ = RotatingStick::add(*this, {1128, 264}, 3 * kQuarterTurn, -kPi);
  addHiddenBrick({1152, 240}, Shape::Edges);
  addStandardFinalShitKingT(56, 6);
}

void Stage2_6Layer::initDeadPlayers() {
  for (const DeadInfo& dead : static_cast<Stage2_6Scene*>(getParentScene())->getDeadInfos()) {
    GameObject* corpse = addPropAround("Player_cry_3.png", dead.position);
    corpse->setScaleX(dead.scaleX);
    // A negative scale mirrors the picture, and the outline is picked to match: -1 takes the
    // inverted one.
    corpse->createBox2dObjectWithPList(getWorld(), "Player_cry_3.plist",
                                       dead.scaleX > 0 ? "Player_cry_3" : "Player_cry_3_inverted");
  }
}

/// Near enough to the first ledge that the narrowest screen shows the board whole, face and all, while the
/// hero waits there for the stick.
void Stage2_6Layer::addRhymeBoard() {
  hello1_ = addBoard({7, 4}, {144, 264}, localized("STAGE_2_6_HELLO"), "HelloBoard_emoji_cute.png");
  applyClickHelloLogic();
}

void Stage2_6Layer::applyClickHelloLogic() {
  const auto isOnBoard = [this](const Touch& touch) {
    return CooUtil::isNodeContainsTouch(hello1_->getScale9Sprite(), touch);
  };
  hello1_->listenForTouches({.began = isOnBoard, .ended = [this](const Touch&) { reciteSecondVerse(); }});
}

void Stage2_6Layer::reciteSecondVerse() {
  // The first call gets the old false and goes on; later ones get true and stop, so the
  // achievement is reported once per layer.
  if (std::exchange(hasRecited_, true)) return;
  hello1_->setContent(localized("STAGE_2_6_HELLO_2"));
  reportAchievement("Poet");
  playEffect("Audio_congratulations.mp3");
}

void Stage2_6Layer::addFakeFloorT(Rect rect) {
  for (GameObject* piece : makeDynamicGroundT(rect, "BrickGround.png")) {
    letHeroThrough(piece);
    onFirstHeroTouch(piece, [this, piece] { broken(piece, 0, getMap()); });
    piece->notStandable = true;
    piece->setColor({200, 200, 200});
  }
}

void Stage2_6Layer::addLever() {
  Lever* lever = Lever::add(*this, {336, 144}, kPropZ - 1, Lever::Look::Dark);
  onFirstHeroTouch(lever, [this, lever] {
    lever->toggle("Audio_ao.mp3");
    // Each field takes the stick that lengthen() returns, so the getters give the long ones
    // afterwards.
    makeStickLong(upStick_);
    makeStickLong(bottomStick_);
    makeStickLong(endStick_);
  });
}

void Stage2_6Layer::addWarningFlags() {
  addProp("PromptFlag_3_no.png", {820.8f, 288});
  GameObject* hanging = addProp("PromptFlag_3_no.png", {});
  hanging->setLeftTopPostion({820.8f, 240});
  hanging->setScaleY(-1);
}

}  // namespace game
