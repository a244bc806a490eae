/*
 * Runs a loop of rows: addRow creates one and schedules moveRowUpdate, btnClicked stops it,
 * trimRow compares it with previousRow_, and settleRow or settleBombs decides whether awaitNextRow
 * starts the next round. Positions and widths are counted in columns, and the tags of the two bars
 * bound where a row may go. One row is a trap of bombs, and the crown wins only when the bars
 * leave a single column open.
 */
#include "game/stages/chapter4/Stage4_5.h"

#include <algorithm>

#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/stage/DynamicObjectFactory.h"
#include "game/util/CooUtil.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/Effects.h"
#include "game/widgets/Finger.h"
#include "game/widgets/MyButton.h"
#include "game/widgets/MyLayerColor.h"

namespace game {
namespace {

struct Stage4_5SceneRegister {
  static Scene* newInstance() { return Stage4_5Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage4_5Scene", newInstance};
};

using Type = RowLayer::Type;

constexpr int kFullRow = 3;
constexpr int kBombRow = 7;
constexpr int kCrownRow = 10;
constexpr int kCanvasWidth = 96;
constexpr float kRowGap = 3;
constexpr float kResultDelay = 2.5f;

void laughAtThePlayer() {
  const bool otherVoice = LocalizeManager::sharedInstance()->isChinese() && MiscUtil::getRandom(0, 1) == 1;
  playEffect(otherVoice ? "Audio_velmoth.mp3" : "Audio_ostra_laugh.mp3");
}

}  // namespace

void Stage4_5Layer::initStageWithoutPhysics() {
  cell_ = RowLayer::cellSize();
  // The field is seven pitches plus a closing gap, and pitch() needs cell_ to be set first. With a
  // pitch of 50, a gap of 5 and a screen of 475 it takes 355, which leaves margins of 60.
  margin_ = (visibleSize().width - (kColumns * pitch() + RowLayer::kGap)) / 2;
  GameObject::create("Booth_view.png", this)->setPosition(visibleSize().middle());
  leftVer_ = addBar();
  leftVer_->setScaleX(-1);
  placeLeftVer(0);
  rightVer_ = addBar();
  placeRightVer(0);
  addStopButton();
  addRow();
}

// The field.

/// It carries a sheet of canvas that hides whatever lies outside it.
GameObject* Stage4_5Layer::addBar() {
  auto* bar = GameObject::create("SepVer2_line.png", this, 50);
  auto* sheet = MyLayerColor::create(kWhite, visibleSize());
  for (int x = 0; x < static_cast<int>(sheet->width()); x += kCanvasWidth)
    GameObject::create("Booth_canvas.png", sheet)->setLeftBottomPostion({x, 0});
  bar->addChild(sheet, -1);
  return bar;
}

void Stage4_5Layer::placeLeftVer(int shutColumns) {
  // With no column shut the tag is -1, just before the first column; with two shut it is 1. The
  // right bar mirrors this with 7 and 5.
  leftVer_->setTag(shutColumns - 1);
  leftVer_->setRightBottomPostion({margin_ + pitch() * static_cast<float>(shutColumns), 0});
}

void Stage4_5Layer::placeRightVer(int shutColumns) {
  rightVer_->setTag(kColumns - shutColumns);
  rightVer_->setLeftBottomPostion(
      {visibleSize().width - margin_ - pitch() * static_cast<float>(shutColumns), 0});
}

void Stage4_5Layer::addStopButton() {
  addActionButton(this, "Thumb_dpad_slime.png", 100)->setClickedFunc([this] { btnClicked(); });
}

float Stage4_5Layer::columnX(int column) const {
  return margin_ + RowLayer::kGap + pitch() * static_cast<float>(column);
}

// The moving row.

void Stage4_5Layer::addRow() {
  ++rowIndex_;
  RowLayer* row = makeNextRow();
  // A row of three may start at 0 to 4. The bars need no thought here, as they cannot be dragged
  // until the crown's row has been added.
  row->pos = MiscUtil::getRandom(0, kColumns - row->count);
  row->setPosition({columnX(row->pos), (cell_.height + kRowGap) * static_cast<float>(rowIndex_) + kRowGap});
  addChild(row, 20 - rowIndex_);
  currentRow_ = row;
  movingLeft_ = MiscUtil::getRandom(0, 1) == 0;
  if (row->type == Type::Bombs) {
    temptWithFinger(row->y() + cell_.height / 2 - 5);
    applyClickToExplodeLogic(row);
  } else {
    rows_.emplace_back(row);
  }
  if (row->type == Type::Crown) appyDragVerLogic();
  schedule<&Stage4_5Layer::moveRowUpdate>(getSpeed());
}

RowLayer* Stage4_5Layer::makeNextRow() const {
  if (rowIndex_ == kBombRow && !bombPassed_) {
    laughAtThePlayer();
    // Five of seven columns: the row starts at 0, 1 or 2 and so covers columns 2 to 4 wherever it
    // stops. It can miss a stack within columns 0 and 1 or within 5 and 6, but never one that is
    // still three wide.
    return RowLayer::create(Type::Bombs, 5);
  }
  if (rowIndex_ == kCrownRow) return RowLayer::create(Type::Crown, 1);
  return RowLayer::create(Type::Slimes, previousRow_ ? previousRow_->count : kFullRow);
}

/// The seconds between two steps.
float Stage4_5Layer::getSpeed() const {
  return rowIndex_ == kCrownRow ? 0.05f : 0.5f - 0.3f / 11 * static_cast<float>(rowIndex_);
}

void Stage4_5Layer::moveRowUpdate() {
  RowLayer* row = currentRow_;
  if (!row) return;
  const int first = leftVer_->tag() + 1;
  const int last = rightVer_->tag() - row->count;
  if (movingLeft_ ? row->pos <= first : row->pos >= last) movingLeft_ = !movingLeft_;
  // Between open bars a row of three has first = 0 and last = 7 - 3 = 4; at 4 and going right, it
  // turns and steps to 3. The clamp also pulls in a crown that a dragged bar has overtaken, and
  // holds it still when first equals last.
  row->pos = std::max(std::min(row->pos + (movingLeft_ ? -1 : 1), last), first);
  row->setX(columnX(row->pos));
}

// Stopping it.

void Stage4_5Layer::btnClicked() {
  unschedule<&Stage4_5Layer::moveRowUpdate>();
  if (!currentRow_ || hasEnded() || gameOverPending_) return;
  if (currentRow_->type == Type::Crown && currentRow_->pos == previousRow_->pos) {
    if (openColumns() == 1) return crownTheStack();
    // With two or more columns open this step is sure to change the crown's pos, so it slips off
    // the column it was stopped on before trimRow judges it.
    moveRowUpdate();
  }
  const std::vector<int> kept = trimRow();
  currentRow_->type == Type::Bombs ? settleBombs(!kept.empty()) : settleRow(kept);
}

/// Fades the cells that hang over the row below, and returns the columns of those that rest on it.
std::vector<int> Stage4_5Layer::trimRow() {
  std::vector<int> kept;
  if (!previousRow_) return kept;
  for (int column = currentRow_->pos; GameObject * cell : currentRow_->cells()) {
    previousRow_->covers(column) ? kept.push_back(column) : cell->run(fadeOut(1));
    ++column;
  }
  return kept;
}

void Stage4_5Layer::settleRow(const std::vector<int>& kept) {
  RowLayer* row = currentRow_;
  if (!previousRow_ || previousRow_->pos == row->pos) {
    row->showOnAllCells("Slime_laugh.png");
    playEffect("Audio_congratulations.mp3");
  } else if (kept.empty()) {
    return gotoFail(kResultDelay);
  } else {
    const char* face = row->count == kFullRow ? "Slime_angry.png" : "Slime_crazy.png";
    // The old pos turns columns into cell indices, so it may change only afterwards. A row at 2
    // that keeps columns 3 and 4 uses cells 1 and 2; then pos becomes 3 and count 2, the width of
    // the next row.
    for (const int column : kept) row->cells()[column - row->pos]->setPicture(face);
    row->pos = kept.front();
    row->count = static_cast<int>(kept.size());
    playEffect("Audio_slime_hurt.mp3");
  }
  previousRow_ = row;
  awaitNextRow();
}

void Stage4_5Layer::settleBombs(bool hitStack) {
  if (hitStack) {
    // Blocks the button and the bombs while the fuse ticks. currentRow_ stays set, because blowUp
    // hides it.
    gameOverPending_ = true;
    playEffect("Audio_bomb_tick.mp3");
    for (RowLayer* row : rows_) row->showOnAllCells("Slime_tear.png");
    return addCalcTimeJob(2, [this] { blowUp(); });
  }
  playEffect("Audio_congratulations.mp3");
  // With no bomb on the stack, trimRow has faded them all. Stepping back lets addRow reach the
  // same index again, and bombPassed_ makes that row one of slimes.
  --rowIndex_;
  bombPassed_ = true;
  awaitNextRow();
}

void Stage4_5Layer::awaitNextRow() {
  currentRow_ = nullptr;
  addCalcTimeJob(1, [this] { addRow(); });
}

// The bombs.

void Stage4_5Layer::temptWithFinger(float y) {
  GameObject* finger = addFinger(this, 250, {visibleSize().width / 2, y});
  finger->setVisible(false);
  const Action tap = sequence(sound("Audio_jump.mp3"), moveBy(0.3f, {-15, 15}), moveBy(0.3f, {15, -15}));
  finger->run(sequence(delay(0.5f), appear(), tap, tap, delay(0.3f), removeSelf()));
}

void Stage4_5Layer::applyClickToExplodeLogic(RowLayer* row) {
  row->listenForTouches({.began = [this, row](const Touch& touch) {
    const auto isPoked = [&](const GameObject* bomb) {
      return CooUtil::isNodeContainsTouch(bomb, touch, 10, 10);
    };
    // After a miss currentRow_ is null, which blowUp could not cope with; bombPassed_ keeps a poke
    // at the fading bombs from getting that far.
    if (gameOverPending_ || bombPassed_ || std::ranges::none_of(row->cells(), isPoked)) return false;
    gameOverPending_ = true;
    bombPassed_ = true;
    blowUp();
    reportAchievement("Naive");
    return true;
  }});
}

void Stage4_5Layer::blowUp() {
  currentRow_->setVisible(false);
  playEffect("Audio_bomb.mp3");
  explode(this, visibleSize().middle(), 100, "Atomic_explosion.png", 1.6f);
  for (RowLayer* row : rows_) row->setVisible(false);
  gotoFail(kResultDelay);
}

// The crown.

void Stage4_5Layer::appyDragVerLogic() {
  // The middle of an unmoved bar, measured from its own side of the screen. With home at 50 and a
  // pitch of 40, a finger 140 from that side shuts floor(90 / 40) = 2 columns.
  const float home = margin_ - leftVer_->width() / 2;
  const auto columnsShut = [this, home](float fromSide, int most) {
    return std::clamp(static_cast<int>(std::floor((fromSide - home) / pitch())), 0, most);
  };
  // Each bar's limit comes from the other's tag, so that one column stays open: with three shut on
  // the right, its tag is 4 and the left may shut at most 3.
  listenToBar(leftVer_, [this, columnsShut](float x) { placeLeftVer(columnsShut(x, rightVer_->tag() - 1)); });
  listenToBar(rightVer_, [this, columnsShut](float x) {
    placeRightVer(columnsShut(visibleSize().width - x, kColumns - 2 - leftVer_->tag()));
  });
}

void Stage4_5Layer::listenToBar(GameObject* bar, std::function<void(float x)> dragged) {
  const auto grabs = [this, bar](const Touch& touch) {
    return barsDraggable_ && CooUtil::isNodeContainsTouch(bar, touch, 15, 0);
  };
  const auto pull = [this, dragged = std::move(dragged)](const Touch& touch) {
    // Asked again during the drag, since one begun before the win could otherwise move a bar that
    // crownTheStack has just put back.
    if (barsDraggable_) dragged(touch.location.x);
  };
  bar->listenForTouches({.began = grabs, .moved = pull});
}

void Stage4_5Layer::crownTheStack() {
  for (RowLayer* row : rows_) {
    // The crown is in rows_ too and keeps its own picture.
    if (row != currentRow_) row->showOnAllCells("Slime_pray_laugh.png");
  }
  barsDraggable_ = false;
  placeLeftVer(0);
  placeRightVer(0);
  gotoWin(kResultDelay);
}

}  // namespace game
