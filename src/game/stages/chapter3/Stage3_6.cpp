/*
 * Builds the battlefield, stands the two rivals on their castles and plays their talk before
 * handing over to beginFight. The talk is a queue of works in script_: a finished line of dialogue
 * starts the next work, and the last two works slide the black bars away and begin the fight. The
 * skip button reaches the fight without the queue, and a restart builds no talk at all. During the
 * battle updateStage re-aims the armies and watches the king's beast.
 */
#include "game/stages/chapter3/Stage3_6.h"

#include "game/overlays/OptionLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Scenery.h"
#include "game/util/Hook.h"

// The field, and the talk before the battle.

namespace game {
namespace {

struct Stage3_6SceneRegister {
  static Scene* newInstance() { return Stage3_6Scene::create(); }
  // Being a static member, it is constructed at program start-up, so the scene is registered under
  // its name without an explicit call.
  static inline const DynamicObjectFactory::Registration reg_{"Stage3_6Scene", newInstance};
};

using Face = ShitKing::EmojiType;

// Measured from a castle's bottom edge up to the rivals' feet.
constexpr float kWallHeight = 142;

/// It opens, stays open for a second, and snaps shut.
Action makeDoorAction(std::string_view pictures) {
  const auto frames = numbered(pictures, 1, 3);
  return sequence(animation(frames, 0.1f), delay(1), showPicture(frames.front()));
}

}  // namespace

// The order matters: the castles take their foot from lineTop_, and the rivals take their places
// from the castles.
void Stage3_6Layer::initStageWithPhysics() {
  setPadAvailable(false);
  plantScenery();
  lineBottom_ = addLaneLine(96);
  lineTop_ = addLaneLine(126);
  addCastles();
  putRivalsOnTheWalls();
  if (getIsFromRestart()) {
    beginFight();
  } else {
    showSkipBtn();
    initStory();
  }
}

void Stage3_6Layer::updateStage(float /*dt*/) {
  if (myArray_.promoteLeadingSword()) refreshAllWrsTarget();
  if (comArray_.promoteLeadingSword()) refreshAllWrsTarget();
  // watchCnm uses cnm_ without a check, so it must wait until the beast exists.
  if (cnm_) watchCnm();
}

void Stage3_6Layer::plantScenery() {
  constexpr ScenicProp kClouds[] = {
      {"Cloud_1.png", {10, 15}}, {"Cloud_0.png", {20, 16}}, {"Cloud_1.png", {35, 13}}};
  constexpr ScenicProp kLawn[] = {
      {"Field_pine.png", {7, 5}}, {"Field_rocks.png", {17, 5}}, {"Field_pine.png", {34, 5}}};
  game::plantScenery(*this, kClouds, kLawn, {{0, visibleSize().width}});
}

MyLayerColor* Stage3_6Layer::addLaneLine(float y) {
  auto* line = MyLayerColor::create(kBlack, {visibleSize().width, 2});
  line->setY(y);
  getMap()->addChild(line, kPropZ);
  return line;
}

void Stage3_6Layer::addCastles() {
  constexpr float kOffScreen = 40;
  // The upper line is at 126, so the foot is at 118.
  const float foot = lineTop_->y() - 8;
  castleLeft_ = addProp("Castle_good_1.png", {-kOffScreen, foot}, kFrontZ);
  openLeftDoorAction_ = makeDoorAction("Castle_good_%d.png");
  castleRight_ = GameObject::create("Castle_1.png", getMap(), kFrontZ);
  castleRight_->setRightBottomPostion({visibleSize().width + kOffScreen, foot});
  openRightDoorAction_ = makeDoorAction("Castle_%d.png");
}

void Stage3_6Layer::putRivalsOnTheWalls() {
  const float wallTop = castleLeft_->getMinY() + kWallHeight;
  hero()->setLeftBottomPostion({castleLeft_->x() - 20, wallTop});
  hero()->state = Creature::State::Ground;
  hero()->idle(true);
  // The node was moved by hand, so the body has to be brought to it before it is made static.
  hero()->forceUpdateBox2dTransformByNode();

  addStandardFinalShitKingT((castleRight_->x() - 15) / kTileSize, wallTop / kTileSize);
  getShitKing()->setEmoji(Face::Cute);
  for (GameObject* rival : std::initializer_list<GameObject*>{hero(), getShitKing()}) {
    rival->setBodyType(BodyType::Static);
    rival->nodeFollowsBody = false;
  }
}

void Stage3_6Layer::openDoor(Side side) {
  // Units may come out before the door has shut. Stopping first keeps two runs of the animation
  // from fighting over the picture.
  castle(side)->stopAllActions();
  castle(side)->run(side == Side::Left ? openLeftDoorAction_ : openRightDoorAction_);
}

void Stage3_6Layer::showSkipBtn() {
  skipBtn_ = addSkipButton(this, [this] {
    // Does the work of blackBarErase at once, without its slide and its wait.
    endTalk();
    bars_->setVisible(false);
    getOptionLayer()->setVisible(true);
    beginFight();
  });
}

void Stage3_6Layer::initStory() {
  bars_ = CinemaBars::add(this, 80);
  setControlsAvailable(false);
  playEffect("Audio_talkbox_tick.mp3");
  // The callback runs when a line is done with, and is what moves the script on. The bubbles below
  // register with this dialog, so it has to exist first.
  dialog_.emplace(this, CinemaDialog::Layout{}, [this] { script_.next(); });
  ShitKing* king = getShitKing();
  playerTalkBox_ = addTalkBox(TalkBox::createLeft(CinemaDialog::kDots), hero()->position() + Vec2{20, 18});
  kingTalkBox_ = addTalkBox(TalkBox::createRight(CinemaDialog::kDots), king->position() + Vec2{-40, 0});

  addLine(localized("STAGE_3_6_KING_%d", 1), kingTalkBox_);
  addLine(localized("STAGE_3_6_PLAYER_%d", 1), playerTalkBox_);
  addLine(localized("STAGE_3_6_KING_%d", 2), kingTalkBox_, [king] { king->setEmoji(Face::Smile); });
  addLine(localized("STAGE_3_6_PLAYER_%d", 2), playerTalkBox_,
          [this] { hero()->setPicture("Player_angry.png"); });
  script_.addWork([this] { blackBarErase(); });
  script_.addWork([this] { beginFight(); });
  script_.begin();
}

TalkBox* Stage3_6Layer::addTalkBox(TalkBox* bubble, Vec2 position) {
  bubble->setPosition(position);
  getMap()->addChild(bubble, kFrontZ);
  return dialog_->addBubble(bubble);
}

// The bubble's place is captured when the line is queued, so the bubble must already stand at its
// resting place by then.
void Stage3_6Layer::addLine(std::string text, TalkBox* speaker, std::function<void()> before) {
  // A bubble slides into its place, so one that was cut short must be put back.
  script_.addWork([this, text = std::move(text), speaker, place = speaker->position(),
                   before = std::move(before)] {
    callHook(before);
    speaker->setPosition(place);
    dialog_->dispatchDialogInfo(
        text, speaker, speaker == playerTalkBox_ ? CinemaDialog::Slide::Right : CinemaDialog::Slide::Left);
  });
}

void Stage3_6Layer::endTalk() {
  skipBtn_->setVisible(false);
  dialog_->hide();
  getShitKing()->setEmoji(Face::Normal);
  hero()->setPicture("Player_idle.png");
}

void Stage3_6Layer::blackBarErase() {
  constexpr float kSeconds = 1.6f;
  endTalk();
  bars_->slideApart(kSeconds, 78);
  // No dialogue line ends here to advance the script, so this step calls next itself once the bars
  // have had their 1.6 seconds.
  delayRun(kSeconds, [this] {
    getOptionLayer()->setVisible(true);
    script_.next();
  });
}

}  // namespace game
