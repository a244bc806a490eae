/*
 * Runs a walk over gaps that are crossed on a hammer bridge. Column triggers drive it: as the hero
 * reaches them, the bridge is given its next gap, and landings rise, slide off or break. Each
 * frame updates the hammer, stops a hero who has dropped under the deck, and fits the laser beam
 * to the hint button. Drags move the cloud and the button, whose positions are read only when the
 * dropping is released and when the beam is measured. bridge_ has to be filled before the first
 * update or trigger, as both use it unchecked.
 */
#include "game/stages/chapter3/Stage3_1.h"

#include "game/overlays/OptionLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Drag.h"
#include "game/util/CooUtil.h"

namespace game {
namespace {

struct Stage3_1SceneRegister {
  static Scene* newInstance() { return Stage3_1Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage3_1Scene", newInstance};
};

constexpr float kDeckY = 144;
constexpr HammerBridge::Gap kFirstGap{11, 168, 264};
constexpr HammerBridge::Gap kSlidingGap{22, 120, 336};
constexpr HammerBridge::Gap kThirdGap{36, 240, 336};
constexpr HammerBridge::Gap kColumnGap{50, 120, 360};
constexpr HammerBridge::Gap kLaserGap{65, 264, 480};
constexpr float kLastLandingColumn = 61;

constexpr float kLaserX = 1692;
constexpr float kBeamWidth = 4;

}  // namespace

/// The laser's hum would never end by itself.
Stage3_1Layer::~Stage3_1Layer() {
  AudioManager::getSharedInstance()->stopAllEffect();
}

void Stage3_1Layer::initStageWithPhysics() {
  addBoard({7, 4}, {72, 276}, localized("STAGE_3_1_HELLO"), "HelloBoard_emoji_smile.png");
  helloInTheEnd_ =
      addBoard({8, 4}, {1464, 276}, localized("STAGE_3_1_HELLO_PROMPT_1"), "HelloBoard_emoji_smile.png");
  bridge_.emplace(*this, HammerBridge::Plan{.deckY = kDeckY, .longest = 346}, kFirstGap);
  addSlidingLanding();
  addThirdGap();
  addBadCloud();
  addBreakingColumn();
  addLastGap();
  addLaser();
  applyDragPromptLogic();
  addStandardFinalShitKingT(80, 6);
}

void Stage3_1Layer::updateStage(float /*dt*/) {
  bridge_->updateHammer();
  // Compares the hero's top with the deck, so his input ends only when he is wholly below it.
  if (hero()->getMaxY() < kDeckY) hero()->directionInput = eDirection::None;
  checkLaserState();
}

void Stage3_1Layer::atColumn(float column, std::function<void()> reached) {
  addTrigger(tiles(column, 6, 1, 20), std::move(reached));
}

std::vector<GameObject*> Stage3_1Layer::raiseLanding(float column, int piecesAcross) {
  return makeDynamicGroundT({column, 0, piecesAcross, 3}, "BrickGround.png", true);
}

void Stage3_1Layer::addSlidingLanding() {
  atColumn(21.5f, [this] {
    if (bridge_->wasEverTooLong()) return;
    bridge_->setArrviedState(kSlidingGap);
    slidingLanding_ = raiseLanding(27);
  });
  atColumn(24, [this] {
    if (!bridge_->isTooShort()) slideLandingAway();
  });
}

void Stage3_1Layer::slideLandingAway() {
  constexpr float kSlide = 120;
  for (GameObject* piece : slidingLanding_) {
    piece->setBodyType(BodyType::Kinematic);
    // The action moves the node, so the node must not be pulled back to the body meanwhile.
    piece->nodeFollowsBody = false;
    piece->run(moveBy(0.5f, {kSlide, 0}));
  }
  // The landing ends up 120 farther off, so a plank that was long enough may now fall short: the
  // minimum of 120 becomes 240, and a span of 200 collapses.
  if (bridge_->span() < kSlidingGap.minimum + kSlide) bridge_->collapse(rotateTo(0.2f, 90));
  playEffect("Audio_miss.mp3");
}

void Stage3_1Layer::addThirdGap() {
  atColumn(34.5f, [this] {
    if (bridge_->wasEverTooLong()) return;
    bridge_->setArrviedState(kThirdGap);
    raiseLanding(46);
    // Raised here already, because the gap after column 50 is bridged towards it, over the thin
    // column at 55.
    raiseLanding(kLastLandingColumn);
    breakableColumn_ = raiseLanding(55, 1);
  });
}

void Stage3_1Layer::addBadCloud() {
  // Enlarged, so that its middle is over the spot where the hero has to wait.
  badCloud_ = GameObject::create("Cloud_0.png");
  badCloud_->setScale(1.5f);
  add(badCloud_.get(), {1080, 336}, kFrontZ);
  applyDragCloudLogic();
  atColumn(40, [this] { badCloud_->run(tintTo(1, kRed)); });
  atColumn(48.5f, [this] {
    bridge_->setArrviedState(kColumnGap);
    strainCloud();
  });
}

void Stage3_1Layer::applyDragCloudLogic() {
  listenForDrags(badCloud_, {.handle = badCloud_.get(), .moved = [this](Vec2 delta) {
                               // Only the sideways part is used, so the cloud keeps its height.
                               badCloud_->shift({delta.x, 0});
                             }});
}

void Stage3_1Layer::strainCloud() {
  playEffect("Audio_en.mp3");
  badCloud_->setPicture("Cloud_0_cute.png");
  // The cloud's place is read after this half second, so a drag in the meantime still counts.
  addCalcTimeJob(0.5f, [this] { releaseDropping(); });
}

void Stage3_1Layer::releaseDropping() {
  playEffect("Audio_misc_5.mp3");
  badCloud_->setPicture("Cloud_0.png");
  GameObject* dropping = addPropAround("Shit.png", badCloud_->position(), kFrontZ - 1);
  dropping->setColor(kRed);
  giveBody(dropping, {.type = BodyType::Dynamic, .sensor = true, .gravityScale = 0.5f});
  onHeroTouch(dropping, [this] { killHero(); });
}

/// The column halfway across bears a plank until the hero steps on it.
void Stage3_1Layer::addBreakingColumn() {
  atColumn(51, [this] {
    if (!bridge_->isTooShort()) {
      for (GameObject* piece : breakableColumn_) broken(piece, 0, getMap());
    }
    // From 50 to 61 is 11 columns: a plank at least that long reaches the last landing and stays
    // up without the column.
    if (bridge_->span() < tiles(kLastLandingColumn - kColumnGap.edgeColumn))
      bridge_->collapse(rotateBy(0.2f, 90));
  });
}

void Stage3_1Layer::addLastGap() {
  addSaveSensorT(60, {63, 6});
  // A hero who starts beyond the save point does not meet the trigger at column 34.5, so his
  // landing is raised here.
  if (hero()->x() > tiles(60)) raiseLanding(kLastLandingColumn);
  atColumn(64, [this] {
    bridge_->setArrviedState(kLaserGap);
    playEffect("Audio_electricity.mp3", true);
  });
}

void Stage3_1Layer::addLaser() {
  laserBase_ = GameObject::create("LaserBase.png", getMap(), 40);
  laserBase_->setPosition({kLaserX, visibleSize().height - 34 + laserBase_->height() / 2});
  laser_ = MyLayerColor::create(kRed, {kBeamWidth, laserBase_->getMinY()});
  laser_->setPosition({kLaserX - kBeamWidth / 2, 0});
  getMap()->addChild(laser_, 39);
  laser_->run(forever(sequence(fadeTo(0.2f, 20), fadeTo(0.2f, 255))));
}

void Stage3_1Layer::checkLaserState() {
  laser_->setY(beamFoot());
  laser_->setSize({kBeamWidth, laserBase_->getMinY() - laser_->y()});
  // The flag is set only when the hero has passed the beam's left edge, so the beam is judged
  // once, in that frame. With the foot at 0 his head is above it and he burns; a button held over
  // his head saves him.
  if (hero()->x() <= laser_->x() || std::exchange(laserFired_, true)) return;
  if (laser_->y() < hero()->getMaxY()) burnHero();
}

/// The beam ends on the hint button, if that is in its way.
float Stage3_1Layer::beamFoot() const {
  const Rect button = getOptionLayer()->getPromptBtn()->getRealBounds();
  // Taken in world coordinates, since the button is on the option layer and does not scroll with
  // the map.
  const float beamX = laserBase_->worldPosition().x;
  const bool blocks =
      beamX >= button.left() && beamX <= button.right() && button.top() < laserBase_->getMinY();
  return blocks ? button.top() : 0;
}

void Stage3_1Layer::burnHero() {
  gotoFail(Cry::Yes, Boo::Yes);
  hero()->setColor(kRed);
  playEffect("Audio_lazer.mp3");
  reportAchievement("Proud");
  if (!hintDragged_) showOnLastBoard(2, "HelloBoard_emoji_cute.png");
}

void Stage3_1Layer::applyDragPromptLogic() {
  MyButton* button = getOptionLayer()->getPromptBtn();
  const auto cameLoose = [this, button](const Touch& touch) {
    hintDragged_ = true;
    button->setPosition(touch.location);
    showOnLastBoard(3, "HelloBoard_emoji_hero_1.png");
  };
  // Only a finger that ends more than 10 from where it started counts as a drag: a release 5 away
  // is left as a click.
  const auto released = [this, button](const Touch& touch) {
    // A release beside the button is no click, and must not use up the next one.
    if ((touch.location - touch.start).length() > 10 && CooUtil::isNodeContainsTouch(button, touch))
      getParentScene()->ignoreNextPromptClick = true;
  };
  // Above the bar, so as to hear each touch before the button swallows it.
  listeningLayer_ = Node::create();
  // Belongs to the scene and not to this layer, so beforeRestart() has to remove it.
  getParentScene()->addChild(listeningLayer_, getOptionLayer()->z() + 1);
  listenForDrags(listeningLayer_,
                 {.handle = button, .stickiness = 80, .cameLoose = cameLoose, .released = released});
}

void Stage3_1Layer::showOnLastBoard(int line, std::string_view emoji) {
  helloInTheEnd_->setContent(localized("STAGE_3_1_HELLO_PROMPT_%d", line));
  helloInTheEnd_->setEmoji(emoji);
}

}  // namespace game
