/*
 * Lays the chapters out side by side in a strip that the two arrows move by one page at a time,
 * since the strip does not follow a finger. Building fills openBoxes_ with the boxes that may be
 * played, and setPage then decides which of them take touches. Changing the page and moving the
 * strip are separate steps: init jumps to the page, and movClicked glides to it.
 */
#include "game/frontend/StageSelectLayer.h"

#include <algorithm>

#include "engine/storage/Assets.h"
#include "engine/ui/ScrollView.h"
#include "game/app/ConfigManager.h"
#include "game/objects/GameObject.h"
#include "game/services/LocalizeManager.h"
#include "game/stage/StageMap.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyButton.h"

namespace game {
namespace {

constexpr Size kPageSize{506, 240};
constexpr int kProloguePage = 0;
constexpr int kLastPage = ConfigManager::BIG_STAGE_COUNT;
constexpr int kBoxesPerRow = 3;
constexpr int kLockedOpacity = 50;
/// That of a button of the on-screen pad: the arrows' pictures are too narrow for a thumb or a quick click.
constexpr Size kArrowTouchSize{88, 76};

// Page 1 lies at the container's origin, so page 0 is at x -506 and page 3 at 1012. The scroll
// offset that shows a page is this point negated.
Vec2 pageOrigin(int page) {
  return {static_cast<float>(page - 1) * kPageSize.width, 0};
}

// Works on the stored index by reference, so both the first opening's choice and the clamping are
// written back. The clamp keeps the result a valid index into openBoxes_.
int takeStartPage() {
  static PerLaunch<bool> isFirstOpening{true};
  int& page = *StageSelectLayer::s_lastPlayedBigIndex;
  if (std::exchange(*isFirstOpening, false)) page = StageMap::furthestUnlockedStage().big;
  page = std::clamp(page, kProloguePage, kLastPage);
  return page;
}

}  // namespace

StageSelectLayer::StageSelectLayer() : PanelLayer("StageSelect_frame.png"), openBoxes_(kLastPage + 1) {}

bool StageSelectLayer::init() {
  initMainFrame();
  initScrollLayer();
  // Needs the arrows and the boxes, as it switches the touch of both; so it follows the two steps
  // that build them.
  setPage(takeStartPage());
  scrollLayer_->setOffset(-pageOrigin(page_));
  return true;
}

void StageSelectLayer::initMainFrame() {
  moveLeftBtn_ = addMoveBtn("StageSelect_btn_left.png", true);
  moveRightBtn_ = addMoveBtn("StageSelect_btn_right.png", false);
  // Centres each arrow in the gap beside the panel, counted 20 wider than it is, and at least 4
  // from the edge. With a layer 800 wide, a panel of 600 and an arrow of 40, the room is 120, the
  // margin 40, and the centres fall at 60 and 740.
  const float roomBesidePanel = (width() - getMainFrame()->width()) / 2 + 20;
  const float margin = std::max((roomBesidePanel - moveLeftBtn_->width()) / 2, 4.f);
  moveLeftBtn_->setPosition({margin + moveLeftBtn_->width() / 2, height() / 2});
  moveRightBtn_->setPosition({width() - moveLeftBtn_->x(), height() / 2});
}

MyButton* StageSelectLayer::addMoveBtn(std::string_view picture, bool left) {
  auto* arrow = MyButton::create(picture);
  arrow->setZoomsWhenPressed(true);
  arrow->setTouchSize(kArrowTouchSize);
  arrow->setClickedFunc([this, left] { movClicked(left); });
  addChild(arrow, 20);
  return arrow;
}

void StageSelectLayer::initScrollLayer() {
  scrollLayer_ = ScrollView::create(kPageSize, {kLastPage * kPageSize.width, kPageSize.height},
                                    ScrollView::Axis::Horizontal);
  scrollLayer_->setPosition({39, 40});
  scrollLayer_->setFollowsFinger(false);
  getMainFrame()->addChild(scrollLayer_, 1);
  addProloguePage();
  for (int chapter = 1; chapter <= kLastPage; ++chapter) addChapterPage(chapter);
}

void StageSelectLayer::addProloguePage() {
  MyButton* box = addBox("StageSelect_box_prologue.png", kProloguePage, kPageSize.middle());
  box->setZoomsWhenPressed(true);
  box->setClickedFunc([] { StageMap::gotoPrologue(true); });
  openBoxes_[kProloguePage].emplace_back(box);
}

void StageSelectLayer::addChapterPage(int chapter) {
  auto* separator = GameObject::create("StageSelect_sep.png", scrollLayer_->container(), 1);
  separator->setPosition(pageOrigin(chapter) + kPageSize.middle());
  if (!StageMap::isStageTouchable(chapter, 1)) separator->setOpacity(kLockedOpacity);

  for (int stage = 1; stage <= ConfigManager::SMALL_STAGE_COUNT; ++stage) {
    MyButton* box = addStageBox(chapter, stage);
    if (StageMap::isStageTouchable(chapter, stage)) {
      // Being in this list is what lets a box be touched later. A locked one has its click
      // function too, but stays with the touch that addBox turned off.
      openBoxes_[chapter].emplace_back(box);
    } else {
      box->setOpacity(kLockedOpacity);
    }
  }
}

MyButton* StageSelectLayer::addStageBox(int chapter, int stage) {
  const std::string picture = fillIn("StageSelect_box_%d_%d.png", chapter, stage);
  // Stages count from 1, so stage 5 gets row 1 and column 1, and its centre is {252, 58} within
  // the page.
  const int row = (stage - 1) / kBoxesPerRow;
  const int column = (stage - 1) % kBoxesPerRow;
  MyButton* box = addBox(assets().exists(picture) ? picture : "StageSelect_box.png", chapter,
                         {92 + column * 160, 184 - row * 126});
  box->setClickedFunc([=] { StageMap::gotoStage(chapter, stage); });
  return box;
}

MyButton* StageSelectLayer::addBox(std::string_view picture, int page, Vec2 centre) {
  auto* box = MyButton::create(picture);
  box->setPosition(pageOrigin(page) + centre);
  box->setTouchEnabled(false);
  scrollLayer_->container()->addChild(box, 1);
  return box;
}

void StageSelectLayer::show(bool animated) {
  PanelLayer::show(animated);
  for (MyButton* arrow : {moveLeftBtn_.get(), moveRightBtn_.get()}) {
    arrow->setVisible(true);
    if (!animated || !arrow->isTouchEnabled()) continue;
    fadeInFromNothing(arrow, 1);
  }
}

void StageSelectLayer::hide() {
  PanelLayer::hide();
  // The arrows are children of this layer, not of the main frame, so they are hidden one by one.
  moveLeftBtn_->setVisible(false);
  moveRightBtn_->setVisible(false);
}

void StageSelectLayer::movClicked(bool left) {
  setPage(std::clamp(page_ + (left ? -1 : 1), kProloguePage, kLastPage));
  scrollLayer_->glideTo(-pageOrigin(page_));
}

void StageSelectLayer::setPage(int page) {
  page_ = page;
  setHeading(localized("CHAPTER_%d", page));
  refreshMoveBtnState();
  refreshBoxesOutsideTouchableState();
}

void StageSelectLayer::refreshMoveBtnState() {
  setArrowUsable(moveLeftBtn_, page_ != kProloguePage);
  setArrowUsable(moveRightBtn_, page_ != kLastPage);
}

void StageSelectLayer::refreshBoxesOutsideTouchableState() {
  // Boxes of the other pages stay in the container, so their touch must be turned off whenever the
  // page changes.
  for (int page = kProloguePage; page <= kLastPage; ++page) {
    for (MyButton* box : openBoxes_[page]) box->setTouchEnabled(page == page_);
  }
}

}  // namespace game
