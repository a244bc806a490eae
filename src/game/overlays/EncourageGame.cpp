/*
 * Runs a chase in which the click count decides everything: where the button jumps, how full the
 * bar is, when the button feigns doubt and when the game is won. The question, bar and button are
 * built once, after the host's figure has stepped aside, and later rounds only reset them. A click
 * during the doubt loses; the same click after it wins.
 */
#include "game/overlays/EncourageGame.h"

#include "game/objects/GameObject.h"
#include "game/overlays/PromptLayer.h"
#include "game/services/LocalizeManager.h"
#include "game/util/CooUtil.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/MyLayerColor.h"

namespace game {
namespace {

// The order is the route, since a step's number divided by the clicks per leg picks the leg.
enum class Leg { Right, Down, Left, Up, ZigzagRight, ZigzagDown, Count };

constexpr int kClicksPerLeg = 6;
// One click sends the button to its corner, and one after the last leg brings on the doubt.
constexpr int kDoubtClick = 1 + kClicksPerLeg * static_cast<int>(Leg::Count) + 1;
// Six legs of six steps make 36, so the doubt comes at click 38 and the win at click 39.
constexpr int kLastClick = kDoubtClick + 1;

constexpr float kFieldLeft = 104;
constexpr float kFieldRight = 480;
constexpr float kFieldBottom = 55;
constexpr float kBarBorder = 2;

void addFadingIn(Node* parent, Node* child, int z) {
  parent->addChild(child, z);
  fadeInFromNothing(child, 0.5f);
}

/// Where step number `index` of the chase leads from `from`, for a centre that stays inside `range`.
Vec2 chaseStep(int index, Vec2 from, const Rect& range) {
  // Six steps of this size cross the whole range, so every leg ends on an edge.
  const float dx = range.width / kClicksPerLeg;
  const float dy = range.height / kClicksPerLeg;
  const bool odd = index % 2 == 1;
  switch (static_cast<Leg>(index / kClicksPerLeg)) {
    case Leg::Right:
      return from + Vec2{dx, 0};
    case Leg::Down:
      return from - Vec2{0, dy};
    case Leg::Left:
      return from - Vec2{dx, 0};
    case Leg::Up:
      return from + Vec2{0, dy};
    case Leg::ZigzagRight:
      // Step 24 is even and goes to the bottom, 25 to the top, and so on; step 29 ends in the top
      // right corner, from where the last leg zigzags down.
      return {from.x + dx, odd ? range.top() : range.bottom()};
    default:
      return {odd ? range.right() : range.left(), from.y - dy};
  }
}

}  // namespace

void EncourageGame::beginEncourageMode() {
  const Action stepAside = together(moveTo(0.5f, {143, 244}), scaleTo(0.5f, 0.46f));
  host().getTron()->run(sequence(stepAside, call([this] { showQuestionAndProgressBar(); })));
}

void EncourageGame::showQuestionAndProgressBar() {
  // The button is made last, so its presence shows that the bar exists too.
  if (!encourageBtn_) {
    initQuestion();
    initButton();
  }
  clicks_ = 0;
  refreshProgressBar();
  setDoubting(false);
  centreButton();
  encourageBtn_->setTouchEnabled(true);
}

void EncourageGame::initQuestion() {
  auto* question = MyLabelTTF::create(localized("PROMPT_QUESTION"), "", 20, {340, 0}, HAlign::Left);
  question->setLeftTopPostion({187, 266});
  addFadingIn(this, question, 1);
  auto* progressPrefix = MyLabelTTF::create(localized("PROMPT_PROGRESS_PREFIX"), "", 20);
  progressPrefix->setLeftTopPostion({question->getMinX(), question->getMinY() - 2});
  addFadingIn(this, progressPrefix, 1);
  // The bar takes what the prefix leaves of the question's width, with 3 of the 10 spare as the
  // gap before it.
  initProgressBar({progressPrefix->getMaxX() + 3, progressPrefix->getMinY()},
                  question->width() - progressPrefix->width() - 10);
}

// The bar fills with black as its white inside shrinks to the right.
void EncourageGame::initProgressBar(Vec2 corner, float width) {
  progressBar_ = MyLayerColor::create(kBlack, {width, 18});
  progressBar_->setPosition(corner);
  addFadingIn(this, progressBar_, 0);
  progressBarInner_ = MyLayerColor::create(kWhite, {});
  progressBar_->addChild(progressBarInner_, 1);
}

void EncourageGame::refreshProgressBar() {
  const Size bar = progressBar_->size();
  // For a bar 199 wide at click 13 of 39, the white is 195 * 2/3 = 130 wide and starts at 67,
  // leaving 65 of black inside the border. At the last click it is 0.
  const float white = (bar.width - 2 * kBarBorder) * (1 - static_cast<float>(clicks_) / kLastClick);
  progressBarInner_->setSize({white, bar.height - 2 * kBarBorder});
  progressBarInner_->setPosition({bar.width - kBarBorder - white, kBarBorder});
}

void EncourageGame::initButton() {
  encourageBtn_ = MyButton::create("MyDialog_btn.png");
  encourageBtn_->setCapInsets(kDialogButtonInsets);
  encourageBtn_->setMinPadX(15);
  encourageBtn_->setMinWidth(80);
  encourageBtn_->title()->setFontSize(20);
  encourageBtn_->setClickedFunc([this] { encourageBtnClicked(); });
  addChild(encourageBtn_, 1);
}

float EncourageGame::btnMaxY() const {
  // The field's top follows the bar, which hangs below a question of varying height, so the bar
  // must exist first.
  return progressBar_->y() - 4;
}

void EncourageGame::centreButton() {
  encourageBtn_->setPosition({(kFieldLeft + kFieldRight) / 2, (kFieldBottom + btnMaxY()) / 2});
}

void EncourageGame::encourageBtnClicked() {
  if (!isLive()) return;
  ++clicks_;
  // The last click, won or lost, switches touches off, and a new round switches them on again.
  encourageBtn_->setTouchEnabled(clicks_ < kLastClick);
  if (doubting_) {
    // This cancels the pending end of the doubt, which would otherwise change the title after the
    // loss.
    encourageBtn_->stopAllActions();
    return failWithMark(this, CooUtil::getPointInCorner(encourageBtn_, Corner::RightTop));
  }
  refreshProgressBar();
  if (clicks_ < kDoubtClick) return runAway();
  if (clicks_ == kDoubtClick) return feignDoubt();
  reportAchievement("Flatterer");
  host().win();
}

void EncourageGame::runAway() {
  const Rect field{kFieldLeft, kFieldBottom, kFieldRight - kFieldLeft, btnMaxY() - kFieldBottom};
  // Taking half the button off each side keeps the whole button inside the field, not just its
  // centre.
  const Rect range = CooUtil::makeExtraRect(field, -encourageBtn_->width() / 2, -encourageBtn_->height() / 2);
  // Click 1 goes to the top left corner, where the route starts; click 2 is step 0 and click 37 is
  // step 35, the last.
  encourageBtn_->setPosition(clicks_ == 1 ? CooUtil::getPointInCorner(range, Corner::LeftTop)
                                          : chaseStep(clicks_ - 2, encourageBtn_->position(), range));
}

void EncourageGame::feignDoubt() {
  setDoubting(true);
  centreButton();
  // The button stays clickable meanwhile, as the player has to wait until the title changes back.
  encourageBtn_->run(sequence(delay(3), call([this] { setDoubting(false); })));
}

void EncourageGame::setDoubting(bool doubting) {
  doubting_ = doubting;
  encourageBtn_->mySetTitleText(localized(doubting ? "PROMPT_BTN_DONT_KNOW" : "PROMPT_BTN_DEVELOPER"));
}

}  // namespace game
