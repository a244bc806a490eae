/*
 * Runs a scripted joke on a black screen. The first two buttons shatter when clicked, while the
 * third blinks and then hides the menu to start a queue of console lines. Each line is added at
 * the bottom, gets a suffix and then triggers the next step of the workflow; the counting line
 * does so only when its count is done. The last step leads into the first stage.
 */
#include "game/frontend/DifficultySelectScene.h"

#include "game/frontend/ChoiceMenu.h"
#include "game/objects/GameObject.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/services/SettingsKeys.h"
#include "game/stage/StageMap.h"
#include "game/widgets/MyDialog.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

constexpr ChoiceMenu::Contents kMenu{
    .picture = MyDialog::kPicture,
    .width = 300,
    .textKey = "DIFFICULTY_DESC",
    .textAlignment = HAlign::Center,
    .choiceKeys = {"DIFFICULTY_VERY_VERY_EASY", "DIFFICULTY_VERY_EASY", "DIFFICULTY_EASY"}};

constexpr int kInfoLineCount = 8;
/// The line that counts the player's IQ.
constexpr int kCountingLine = 5;
constexpr float kLineGap = 2;

// The index goes into the key, such as DIFFICULTY_INFO_5, and the counter into the text found
// under it.
std::string infoText(int index, int counter) {
  return fillIn(localized("DIFFICULTY_INFO_%d", index), counter);
}

}  // namespace

bool DifficultySelectScene::init() {
  initBKG();
  initFrame();
  initContent();
  initBackKeyBoadEvent();
  AudioManager::getSharedInstance()->stopBackgroundMusic();
  playEffect("Audio_misc_1.mp3");
  return true;
}

void DifficultySelectScene::initBKG() {
  addChild(ColorLayer::create(kBlack), 1);
}

void DifficultySelectScene::initFrame() {
  frame_ = make<ChoiceMenu>(kMenu);
  frame_->setPosition(visibleSize().middle());
  addChild(frame_, 2);
}

void DifficultySelectScene::initContent() {
  // These indices follow the order of `choiceKeys` in `kMenu`, so reordering the keys there
  // changes which buttons break.
  for (const std::size_t fake : {0, 1}) {
    frame_->getButton(fake)->setClickedFunc([this](MyButton* button) { fakeBtnClicked(button); });
  }
  easyBtn_ = frame_->getButton(2);
  easyBtn_->setClickedFunc([this] { easyClicked(); });
  easyBtn_->setClickSound("Audio_misc_2.mp3");
}

// The phone's back key is deliberately no way out of this choice.
void DifficultySelectScene::initBackKeyBoadEvent() {
  listenForKeys({.released = [](Key key) {
    if (key == Key::Backspace) StageMap::gotoStartup(StartupMode::StageSelect);
  }});
}

// Throws four chips, one for each pairing of two directions with two jump heights. They start from
// the button's position, which is read before the button is removed, and they are children of the
// same frame, so the coordinates match.
void DifficultySelectScene::fakeBtnClicked(MyButton* button) {
  for (const float sideways : {-200.f, 200.f}) {
    for (const float height : {300.f, 200.f}) {
      auto* chip = GameObject::create("BrickChip.png", frame_, 100);
      chip->setPosition(button->position());
      chip->run(jumpBy(1, {sideways, -400}, height, 1));
    }
  }
  button->removeFromParent();
  playEffect("Audio_brick_broken.mp3");
}

void DifficultySelectScene::easyClicked() {
  const auto tint = [this](Color color) {
    return sequence(delay(0.06f), call([=, this] { easyBtn_->getNormalRenderer()->setColor(color); }));
  };
  // Touch goes off first, so that a second click cannot start the sequence again. The blinking
  // takes 4 * 2 * 0.06 = 0.48 seconds, and the console follows one second later.
  easyBtn_->setTouchEnabled(false);
  easyBtn_->run(sequence(repeat(sequence(tint({150, 150, 150}), tint(kWhite)), 4), delay(1),
                         call([this] { showGenerateProcess(); })));
}

void DifficultySelectScene::showGenerateProcess() {
  frame_->setVisible(false);
  // This only queues the steps. Each line's step stays current until `finishInfoLine` runs the
  // workflow's next action.
  for (int index = 1; index <= kInfoLineCount; ++index) {
    infoWorkflow_.addWork([this, index] { showCommonInfo(index); });
  }
  infoWorkflow_.addWork([this] { gotoStage1_1Inner(); });
  infoWorkflow_.begin();
}

void DifficultySelectScene::showCommonInfo(int index) {
  addInfoLine(infoText(index, 0));
  if (index == kCountingLine) {
    syncLbl_ = infoLines_.back();
    // The counting line does not finish here; `refreshSyncLbl` finishes it, which holds back the
    // next line until then.
    schedule<&DifficultySelectScene::refreshSyncLbl>(0.01f);
  } else {
    finishInfoLine();
  }
}

void DifficultySelectScene::addInfoLine(std::string_view text) {
  auto* line = MyLabelTTF::create(text, "", 14, {visibleSize().width, 0}, HAlign::Left, VAlign::Center);
  line->setColor(kWhite);
  line->setPosition({line->width() / 2 + 10, 17});
  // Earlier lines move up to make room, and the new one goes below the last of them. If both are
  // 16 high and the last was centred at 17, its lower edge moves from 9 to 27, and the new centre
  // is 27 - 8 - 2 = 17.
  if (!infoLines_.empty()) {
    const float scroll = infoLines_.back()->height() + kLineGap;
    for (MyLabelTTF* earlier : infoLines_) earlier->shift({0, scroll});
    line->setY(std::trunc(infoLines_.back()->getMinY() - line->height() / 2 - kLineGap));
  }
  infoLines_.emplace_back(line);
  addChild(line, 2);
}

void DifficultySelectScene::refreshSyncLbl() {
  counter_ += 5;
  syncLbl_->setText(infoText(kCountingLine, counter_));
  // The count climbs in fives and stops at the first value not below `kStartingIQ`.
  if (counter_ < kStartingIQ) return;
  // Without this, the next tick would finish the line again and advance the workflow twice.
  unschedule<&DifficultySelectScene::refreshSyncLbl>();
  finishInfoLine();
}

void DifficultySelectScene::finishInfoLine() {
  // The line is picked now, before the next step appends another and `back()` means a different
  // one. A line takes 0.4 seconds from here.
  MyLabelTTF* line = infoLines_.back();
  const Action tickOff = call([line] { line->setText(line->text() + localized("DIFFICULTY_INFO_SUFIX")); });
  run(sequence(delay(0.2f), tickOff, delay(0.2f), infoWorkflow_.nextAction()));
}

void DifficultySelectScene::gotoStage1_1Inner() {
  after(0.8f, [] { StageMap::gotoStageInner(1, 1); });
}

}  // namespace game
