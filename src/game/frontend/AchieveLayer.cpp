/*
 * Builds the achievement panel once, in `init`, and afterwards only changes texts and opacity. The
 * scroll view's container holds two record boxes, a cell for each achievement and the clear
 * button, all placed from the content height that the number of achievements gives. The labels are
 * created empty and filled by two refresh methods, which run again after a clear. Clearing goes
 * through a yes or no dialog, guarded by a flag that keeps a second one from opening.
 */
#include "game/frontend/AchieveLayer.h"

#include <algorithm>

#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ScrollView.h"
#include "game/objects/GameObject.h"
#include "game/services/AchievementManager.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/services/SettingsKeys.h"
#include "game/widgets/MyDialog.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

constexpr Size kViewSize{506, 236};
constexpr Size kCellSize{190, 90};
constexpr Size kCellGap{70, 20};
constexpr float kLeftMargin = 26;

/// The records take the first slot, and the clear button the last.
float getScrollContentHeight() {
  // Two slots to a row, with two more slots than achievements. Ten achievements make 12 slots and
  // 6 rows, so the height is 6 * 90 + 5 * 20 + 100 = 740.
  const int rows = static_cast<int>(AchievementManager::getAllAchivementID().size() + 2) / 2;
  return rows * kCellSize.height + (rows - 1) * kCellGap.height + 100;
}

// Slots run left to right, then down, while y grows upwards, so rows are subtracted from the top.
// With a height of 740, slot 3 is row 1, column 1, and its centre is x = 26 + 95 + 260 = 381, y =
// 740 - 20 - 45 - 110 = 565.
Vec2 slotCentre(int slot) {
  const int row = slot / 2;
  const int column = slot % 2;
  return {kLeftMargin + kCellSize.width / 2 + column * (kCellSize.width + kCellGap.width),
          getScrollContentHeight() - 20 - kCellSize.height / 2 - row * (kCellSize.height + kCellGap.height)};
}

GameObject* addAvatar(Node* cell, std::string_view id) {
  auto* avatar = GameObject::create("AchieveLayer_avatar_frame.png", cell, 1);
  avatar->setPosition({8, 62});
  auto* logo = Sprite::create(assets().atlasFrame(AchievementManager::getLogoByID(id)));
  logo->setPosition({20, 20});
  logo->setColor(kBlack);
  avatar->addChild(logo, 1);
  return avatar;
}

Node* makeCell(std::string_view id) {
  constexpr float kTextWidth = 144;
  auto* cell = GameObject::create("AchieveLayer_content_frame.png");
  const float textLeft = addAvatar(cell, id)->getMaxX() + 8;

  auto* title =
      MyLabelTTF::create(AchievementManager::getRawTitleByID(id), "", 18, {kTextWidth, 0}, HAlign::Left);
  title->setLeftTopPostion({textLeft, 78});
  cell->addChild(title, 1);

  // The description gets the height that the title leaves. If the title's lower edge is at 56, the
  // box is 44 high with its top at 52, and so ends at 8. A longer title shrinks the box, but its
  // bottom stays at 8.
  auto* description = MyLabelTTF::create(AchievementManager::getDescByID(id), "", 14,
                                         {kTextWidth, title->getMinY() - 12}, HAlign::Left);
  description->setLeftTopPostion({textLeft, title->getMinY() - 4});
  cell->addChild(description, 1);
  return cell;
}

// Sets a fixed opacity instead of scaling the present one, so dimming a cell that is already dim,
// as `clearRecords` may do, changes nothing.
void dim(Node* cell) {
  cell->walk([](Node& part) { part.setOpacity(50); });
}

}  // namespace

AchieveLayer::AchieveLayer() : PanelLayer("AchieveLayer_frame.png") {}

bool AchieveLayer::init() {
  initMainFrame();
  initScrollLayer();
  processLbl_ = addLabel(getMainFrame(), "", kNumeralFont, 20, {527, 33});
  refreshProcessLbl();
  return true;
}

void AchieveLayer::initMainFrame() {
  setHeading(localized("ACHIEVE_SCENE_TITLE"));
  GameObject::create("AchieveLayer_sep.png", getMainFrame(), 1)->setPosition({298, 165});
}

void AchieveLayer::initScrollLayer() {
  const Size content{kViewSize.width, getScrollContentHeight()};
  scrollLayer_ = ScrollView::create(kViewSize, content, ScrollView::Axis::Vertical);
  scrollLayer_->setPosition({46, 43});
  // Starts the list at its top. With content 740 high the offset is 236 - 740 = -504, which brings
  // the upper edges of content and view together.
  scrollLayer_->setOffset({0, kViewSize.height - content.height});
  getMainFrame()->addChild(scrollLayer_, 1);

  addCells();
  deadTimesLbl_ = addAnalysisBox(0, "AchiveLayer_logo_dead.png", "ACHIEVE_SCENE_DEAD_COUNTER");
  lowestIQLbl_ = addAnalysisBox(1, "AchiveLayer_logo_iq.png", "ACHIEVE_SCENE_LOWEST_IQ");
  // Both labels must exist by now, since this writes to them.
  showOrRefreshAnalysisLbls();
  addClearButton();
}

void AchieveLayer::addCells() {
  const auto allIds = AchievementManager::getAllAchivementID();
  std::vector<std::string_view> ids(allIds.begin(), allIds.end());
  // Being stable, the partition keeps the manager's order within the unlocked group and within the
  // locked one.
  std::ranges::stable_partition(ids, AchievementManager::isAccomplished);
  // Counting starts at 1 because slot 0 belongs to the two record boxes.
  for (int slot = 1; const std::string_view id : ids) {
    Node* cell = cells_.emplace_back(makeCell(id));
    cell->setPosition(slotCentre(slot++));
    if (!AchievementManager::isAccomplished(id)) dim(cell);
    scrollLayer_->container()->addChild(cell, 1);
  }
}

// Both boxes share the height of slot 0. They are spaced by their own width plus 8, not by the
// grid's columns.
Label* AchieveLayer::addAnalysisBox(int column, std::string_view icon, std::string_view captionKey) {
  auto* box = GameObject::create("AchiveLayer_ana_frame.png", scrollLayer_->container(), 1);
  const float middle = box->width() / 2;
  box->setPosition({kLeftMargin + middle + static_cast<float>(column) * (box->width() + 8), slotCentre(0).y});
  GameObject::create(icon, box, 1)->setPosition({middle, 75});
  addLabel(box, localized(captionKey), "", 14, {middle, 14});
  return addLabel(box, "", kNumeralFont, 28, {middle, 42});
}

void AchieveLayer::addClearButton() {
  auto* button = MyButton::create("MyDialog_btn.png");
  button->setZoomsWhenPressed(true);
  button->title()->setFontSize(18);
  button->setMinPadX(14);
  button->mySetTitleText(localized("ACHIEVE_SCENE_CLEAR_RECORD"));
  // In the container's coordinates, so the button scrolls with the cells. Its right edge nearly
  // meets that of the second column, at 26 + 190 + 70 + 190 = 476.
  button->setRightBottomPostion({477, 15});
  button->setClickedFunc([this] { clearRecordsClicked(); });
  scrollLayer_->container()->addChild(button, 1);
}

void AchieveLayer::showOrRefreshAnalysisLbls() {
  lowestIQLbl_->setText(std::to_string(settings().getInt(keys::kLowestIQ, kStartingIQ)));
  deadTimesLbl_->setText(std::to_string(settings().getInt(keys::kDeathCount)));
}

void AchieveLayer::refreshProcessLbl() {
  const auto ids = AchievementManager::getAllAchivementID();
  processLbl_->setText(
      fillIn("%d/%d", std::ranges::count_if(ids, AchievementManager::isAccomplished), ids.size()));
}

void AchieveLayer::clearRecordsClicked() {
  // The exchange sets the flag and returns its old value: the first click gets false and goes on,
  // and a second one gets true and stops here.
  if (std::exchange(ignoresClearButton_, true)) return;
  auto* dialog = MyDialog::create(400);
  dialog->setContent(localized("ACHIEVE_SCENE_CLEAR_RECORD_DESC"));
  dialog->addBtns({localized("NO"), localized("YES")});
  dialog->getButton(0)->setClickedFunc([this, dialog] {
    // Only a "no" lowers the flag again, so the button can ask once more. The "yes" branch leaves
    // it raised.
    ignoresClearButton_ = false;
    dialog->removeFromParent();
  });
  dialog->getButton(1)->setClickedFunc([this, dialog] {
    clearRecords();
    dialog->removeFromParent();
  });
  dialog->setPosition(visibleSize().middle());
  addChild(dialog, 300);
  dialog->show();
}

// The records go first, because both refreshes read them anew. The cells are dimmed where they
// stand and are not sorted again.
void AchieveLayer::clearRecords() {
  AchievementManager::clearAllRecords();
  for (Node* cell : cells_) dim(cell);
  playEffect("Audio_misc_1.mp3");
  refreshProcessLbl();
  showOrRefreshAnalysisLbls();
}

}  // namespace game
