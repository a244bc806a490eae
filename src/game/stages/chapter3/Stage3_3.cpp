#include "game/stages/chapter3/Stage3_3.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "game/overlays/DPadLayer.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/GoSign.h"
#include "game/util/CooUtil.h"
#include "game/util/Planting.h"
#include "game/widgets/MyLayerColor.h"

namespace game {
namespace {

struct Stage3_3SceneRegister {
  static Scene* newInstance() { return Stage3_3Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage3_3Scene", newInstance};
};

constexpr float kTowerWidth = 336;
constexpr float kScrollSpeed = tiles(2.5f);
constexpr float kSawLength = 24;

// What is fixed to the screen, from back to front.
constexpr int kPanelZ = 9;
constexpr int kFrameZ = 10;
constexpr int kSignZ = 12;

/// Of the blank on either side of the tower, were it in the middle.
float panelWidth() {
  return (visibleSize().width - kTowerWidth) / 2;
}

/// How far the countdown board's emoji, which sits on its corner, reaches out of it.
constexpr float kEmojiOverhang = 22;

/// What stands in the view beside the tower, by its distance from the tower's inside; all stand on the snow.
constexpr struct {
  std::string_view picture;
  float distance;
} kViewProps[] = {{"Tower_pines.png", 34}, {"Tower_igloo.png", 150}, {"Tower_pine.png", 290}};
constexpr float kSnowLine = 84;
constexpr float kWallWidth = 16;

}  // namespace

void Stage3_3Layer::initStageWithPhysics() {
  scrolling_ = true;
  showGoUpHelloBoard();
  addFrame();
  setSawState(true);
  makeFloatT(1, 13);
  makeFloatT(8, 20);
  addSlider();
  makeFloatT(0, 38);
  addFakeFloat();
  makeFloatT(0, 55);
  GameObject* marked = addMarkedFloat();
  makeFloatT(2, 68, "Float.png");
  addSwitch(marked);
  snapViewToPlayer();
  addCountdownBoard();
  applyAchivementLogic();
}

void Stage3_3Layer::updateStage(float dt) {
  if (scrolling_) scrollOffset_ += dt * (scrollingDown_ ? kScrollSpeed : -kScrollSpeed);
  checkPlayerDead();
  if (hasEnded()) return;
  secondsLeft_ = static_cast<int>(kCountdown - stageClock());
  refreshCountLbl();
}

// The view.

Vec2 Stage3_3Layer::calculateViewPoint(Vec2 /*point*/) {
  return {towerLeft(), std::trunc(visibleSize().height - getMap()->height() + scrollOffset_ + dragOffset_)};
}

/// The tower stands in the middle of the screen. A narrow one would leave its bottom corner, where the hero
/// often stands, under the pad's arrows: there it stands just clear of them, and the board moves with it.
float Stage3_3Layer::towerLeft() const {
  const DPadLayer* pad = getDPadLayer();
  if (!pad) return panelWidth();
  return std::max(panelWidth(), std::max(pad->getBtnDir1()->getMaxX(), pad->getBtnDir2()->getMaxX()));
}

void Stage3_3Layer::showGoUpHelloBoard() {
  GoSign* sign = GoSign::add(this, {24, 240}, kSignZ);
  sign->setRotation(90);
  sign->urge(0.2f);
}

void Stage3_3Layer::addFrame() {
  const float left = towerLeft();
  const float right = left + kTowerWidth;
  auto* walls = SpriteBatch::create("SepVer.png");
  addChild(walls, kFrameZ);
  for (int row = 0; row < 20; ++row) {
    auto* leftPiece = GameObject::create("SepVer.png", walls);
    leftPiece->setRightBottomPostion({left, tiles(row)});
    leftPiece->setScaleX(-1);
    GameObject::create("SepVer.png", walls)->setLeftBottomPostion({right, tiles(row)});
  }
  for (const auto& [x, width] : {std::pair{0.f, left}, std::pair{right, visibleSize().width - right}}) {
    auto* panel = MyLayerColor::create(kWhite, {width, visibleSize().height});
    panel->setX(x);
    addChild(panel, kPanelZ);
  }
  auto* leftView = GameObject::create("Tower_view.png", this, kPanelZ);
  leftView->setRightBottomPostion({left, 0});
  leftView->setScaleX(-1);
  GameObject::create("Tower_view.png", this, kPanelZ)->setLeftBottomPostion({right, 0});
  // Each view runs from its wall to the screen's edge; what that edge would cut goes whole beside the wall or
  // wholly past the edge, never into the tower.
  const Span leftSide[] = {{0, left - kWallWidth}};
  const Span rightSide[] = {{right + kWallWidth, visibleSize().width}};
  for (const auto& [picture, distance] : kViewProps) {
    auto* leftProp = GameObject::create(picture, this, kPanelZ);
    plantUncut(leftProp, {left - distance - leftProp->width(), kSnowLine}, leftSide, {.to = leftSide[0].to});
    leftProp->setScaleX(-1);
    plantUncut(GameObject::create(picture, this, kPanelZ), {right + distance, kSnowLine}, rightSide,
               {.from = rightSide[0].from});
  }
}

void Stage3_3Layer::applyDragLogic() {
  const auto isInTower = [left = towerLeft()](const Touch& touch) {
    return touch.location.x > left && touch.location.x < left + kTowerWidth;
  };
  listenForTouches(
      {.began = isInTower, .moved = [this](const Touch& touch) { dragOffset_ += touch.delta().y; }});
}

// The platforms.

Vec2 Stage3_3Layer::atDepth(float x, float depth) const {
  return {tiles(x), getMap()->height() - tiles(depth)};
}

GameObject* Stage3_3Layer::makeFloatT(float x, float depth, std::string_view image) {
  GameObject* platform = addProp(image, atDepth(x, depth));
  return giveBody(platform,
                  {.type = BodyType::Kinematic, .size = {platform->width() - 2, platform->height()}});
}

void Stage3_3Layer::addSlider() {
  GameObject* slider = makeFloatT(3, 28);
  slider->nodeFollowsBody = false;
  onFirstHeroTouch(slider, [slider] {
    slider->run(moveBy(0.5f, {144, 0}));
    playEffect("Audio_miss.mp3");
  });
}

void Stage3_3Layer::addFakeFloat() {
  GameObject* fake = makeFloatT(7, 46);
  fake->notStandable = true;
  letHeroThrough(fake);
  onFirstHeroTouch(fake, [this, fake] {
    broken(fake);
    playEffect("Audio_laugh.mp3");
  });
}

GameObject* Stage3_3Layer::addMarkedFloat() {
  GameObject* marked = makeFloatT(8, 62, "Float.png");
  GameObject* mark = addQuestionMark({}, 5, 9, [this] { getDPadLayer()->exchangeDir(); });
  mark->moveWithBody({marked->x(), marked->getMaxY() + 2 + mark->height() / 2});
  return marked;
}

/// It sends the hero back up, past a new hidden brick, to the marked platform, which sends him down again.
void Stage3_3Layer::addSwitch(GameObject* marked) {
  onFirstHeroTouch(makeFloatT(8, 74, "Float.png"), [this, marked] {
    reverseScroll();
    onFirstLanding(marked, [this] {
      reverseScroll();
      addLastFloat();
    });
    addHiddenBrick(atDepth(7, 69), Shape::Box);
  });
}

void Stage3_3Layer::reverseScroll() {
  scrollingDown_ = !scrollingDown_;
  setSawState(scrollingDown_);
  playEffect("Audio_misc_4.mp3");
}

void Stage3_3Layer::addLastFloat() {
  GameObject* last = makeFloatT(1, 82);
  onFirstHeroTouch(last, [this] { applyDragLogic(); });
  GameObject::create("PromptFlag_1_no.png", getMap(), kPropZ)
      ->setRightBottomPostion({last->getMaxX() - 10, last->getMaxY() - 2});
}

// The saws.

void Stage3_3Layer::setSawState(bool top) {
  while (tiles(saws_.size()) < getMap()->width()) {
    saws_.emplace_back(GameObject::create("Saw_24.png", this, kFrameZ));
  }
  Vec2 corner{towerLeft(), top ? visibleSize().height : 0};
  for (GameObject* saw : saws_) {
    saw->setScaleY(top ? 1 : -1);
    top ? saw->setLeftTopPostion(corner) : saw->setLeftBottomPostion(corner);
    corner.x += kTileSize;
  }
}

void Stage3_3Layer::checkPlayerDead() {
  if (hasEnded()) return;
  const float bottom = getMap()->toWorld(hero()->getOrigin()).y;
  const float head = bottom + hero()->height() - 4;
  const bool isSawn = scrollingDown_ ? head > visibleSize().height - kSawLength : bottom < kSawLength;
  if (!isSawn && head >= 0) return;
  isSawn ? killHero(Cry::No) : gotoFail(Cry::No, Boo::Yes);
  scrolling_ = false;
}

// The countdown.

void Stage3_3Layer::addCountdownBoard() {
  hello_ = HelloBoard::create(panelWidth() - 67, 96);
  // Beside a tower that has moved right, its emoji may rest on the wall, but not reach inside.
  const float left =
      std::max(visibleSize().width - panelWidth() + 49, towerLeft() + kTowerWidth + kEmojiOverhang);
  hello_->setPosition({left, 192});
  refreshCountLbl();
  hello_->setEmoji("HelloBoard_emoji_smile.png");
  addChild(hello_, kSignZ);
}

void Stage3_3Layer::refreshCountLbl() {
  const std::string text = fillIn(localized(manMode_ ? "STAGE_3_3_HELLO_MAN" : "STAGE_3_3_HELLO_WOMAN"),
                                  secondsLeft_, secondsLeft_);
  // This runs in every frame, and laying a text out is not cheap.
  if (std::exchange(shownText_, text) != text) hello_->setContent(text);
  if (!manMode_ && !std::exchange(everChangeToWoman_, true)) hello_->setEmoji("HelloBoard_emoji_smile.png");
  if (secondsLeft_ > 0) return;
  gotoWin(1);
  scrolling_ = false;
}

void Stage3_3Layer::applyAchivementLogic() {
  MyLabelTTF* label = hello_->getContentLabel();
  label->listenForTouches({.began = [this, label](const Touch& touch) {
    if (CooUtil::isNodeContainsTouch(label, touch) && std::exchange(manMode_, false)) {
      playEffect("Audio_gold.mp3");
      reportAchievement("Woman");
    }
    return false;
  }});
}

}  // namespace game
