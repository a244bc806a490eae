/*
 * Builds the hint panel for one stage, offers a mini-game or a share, and shows the hint pictures
 * once either succeeds. Both roads meet in win(): a game reaches it through its host, and a share
 * through shareComplete(). showing_ guards the flow: show() sets it, hide() clears it, and clicks
 * or wins that come later are ignored. The ribbon gives centreX(), so the frame has to be built
 * before the content and the buttons.
 */
#include "game/overlays/PromptLayer.h"

#include <algorithm>

#include "engine/storage/Assets.h"
#include "engine/storage/Settings.h"
#include "game/app/ConfigManager.h"
#include "game/app/VersionManager.h"
#include "game/objects/GameObject.h"
#include "game/overlays/CodeGame.h"
#include "game/overlays/EncourageGame.h"
#include "game/overlays/HintPages.h"
#include "game/overlays/PongGame.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/services/SettingsKeys.h"
#include "game/util/MiscUtil.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/MyDialog.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/MyLayerColor.h"
#include "game/widgets/Panels.h"
#include "game/widgets/Ribbon.h"
#include "game/widgets/Veil.h"

namespace game {
namespace {

using Mode = PromptLayer::Mode;

constexpr float kPanelBottom = 70;
constexpr float kOfferPitch = 158;

/// A stored number that starts afresh every day.
struct DailyAllowance {
  std::string (*keyFor)(int month, int day);
  int perDay;

  // The date is part of the key, so nothing has to be reset: a key with no entry yet yields
  // perDay. With a perDay of 3, the first spendOne() of the day stores 2.
  std::string key() const { return keyFor(MiscUtil::getMonth(), MiscUtil::getDay()); }
  int left() const { return settings().getInt(key(), perDay); }
  void spendOne() const { settings().setInt(key(), std::max(left() - 1, 0)); }
};

constexpr DailyAllowance kShares{keys::hintSharesLeft, ConfigManager::PROMPT_SHARE_MAX_FOR_A_DAY};
constexpr DailyAllowance kBubbles{keys::shareBubblesLeft,
                                  ConfigManager::PROMPT_SHARE_DESC_SHOW_COUNT_FOR_A_DAY};

int gameNumber(Mode mode) {
  // Code gives 1, Encourage 2 and Pong 6 - 4 + 1 = 3, the number that ends the description's text
  // key.
  return static_cast<int>(mode) - static_cast<int>(Mode::Code) + 1;
}

}  // namespace

PromptLayer* PromptLayer::createWithStageIndex(int big, int small) {
  auto* layer = make<PromptLayer>();
  layer->initWithStageIndex(big, small);
  return layer;
}

PromptLayer::~PromptLayer() {
  ShareManager* shares = ShareManager::sharedInstance();
  // The manager must not keep a pointer to a destroyed panel, but a delegate that someone else has
  // set since stays untouched.
  if (shares->getDelegate() == this) shares->setDelegate(nullptr);
}

void PromptLayer::initWithStageIndex(int big, int small) {
  big_ = big;
  small_ = small;
  initMode();
  initBKG();
  initMainFrame();
  initContent();
  initBubble();
  initBtns();
  initWin32Keyboard();
}

void PromptLayer::initMode() {
  // The games take turns: stage 1 gives (1 + 2) % 3 = 0, which is Code; 2 gives Encourage, 3 gives
  // Pong, and 4 is Code again.
  mode_ = static_cast<Mode>(static_cast<int>(Mode::Code) + (small_ + 2) % 3);
}

void PromptLayer::initBKG() {
  blackLayer_ = Veil::create(this);
}

void PromptLayer::initMainFrame() {
  mainFrame_ = addParkedPanel("PromptLayer_frame.png", this);
  ribbon_ = Ribbon::create(mainFrame_, localized("PROMPT_TITLE"));
}

float PromptLayer::centreX() const {
  return ribbon_->x();
}

void PromptLayer::initContent() {
  descLayer_ = Layer::create();
  mainFrame_->addChild(descLayer_, 1);
  tron_ = GameObject::create("PromptLayer_typer_1.png", descLayer_, 1);
  tron_->setPosition({centreX(), 225});
  tron_->run(loopAnimation(numbered("PromptLayer_typer_%d.png", 1, 2), 0.1f));
  descLbl_ =
      MyLabelTTF::create(localized("PROMPT_DESC_%d", gameNumber(mode_)), "", 20, {390, 0}, HAlign::Left);
  const float gap = VersionManager::isAndroid() ? 5 : 20;
  // Placed by its upper edge, so a text that wraps to more lines grows downwards, away from the
  // picture.
  descLbl_->setPosition({centreX(), tron_->getMinY() - gap - descLbl_->height() / 2});
  descLayer_->addChild(descLbl_, 1);
}

void PromptLayer::initBubble() {
  const std::string text = fillIn(localized("PROMPT_SHARE_BUBBLE"), kShares.perDay, kShares.left());
  auto* bubbleLbl = MyLabelTTF::create(text, "", 14);
  bubbleLbl->setLeftBottomPostion({30, 8});
  bubbleLbl->setFollowsParentLook(true);
  bubble_ = NineSlice::create("Bubble.png", {20, 23, 60, 7});
  // The text starts 30 from the left and 8 from the bottom, which leaves 30 on the right and 13 on
  // top: a label of 140 by 17 makes a bubble of 200 by 38.
  bubble_->setSize({bubbleLbl->width() + 60, bubbleLbl->height() + 8 + 13});
  bubble_->setAnchor({1, 0});
  // Measured from the middle, so that its tail points at the share button on a screen of any width.
  bubble_->setPosition({visibleSize().width / 2 + 182, 3});
  bubble_->setOpacity(0);
  bubble_->addChild(bubbleLbl, 1);
  addChild(bubble_, 2);
}

void PromptLayer::initBtns() {
  const float x = centreX();
  yesBtn_ = addFrameButton(mainFrame_, localized("PROMPT_YES"), x - kOfferPitch, [this] { yesClicked(); });
  noBtn_ = addFrameButton(mainFrame_, localized("PROMPT_NO"), x, [this] { backClicked(); });
  shareBtn_ = addFrameButton(mainFrame_, localized("SHARE"), x + kOfferPitch, [this] { shareClicked(); });
  initShareBadge();
  backBtn_ = addFrameButton(mainFrame_, localized("BACK"), x, [this] { backClicked(); });
  restartBtn_ = addFrameButton(mainFrame_, localized("PROMPT_RESTART"), x, [this] { restartClicked(); });
  // Both lie in the middle, where the No button is, until leaveOnlyBackBtn() or failed() brings
  // them out.
  backBtn_->setVisible(false);
  restartBtn_->setVisible(false);
}

void PromptLayer::initShareBadge() {
  auto* badge = GameObject::create("PromptLayer_btn_circle.png", shareBtn_, 1);
  badge->setPosition({121, 52});
  addLabel(badge, std::to_string(kShares.left()), "", 18, badge->getCenter());
}

void PromptLayer::initWin32Keyboard() {
  // The key that closes the panel must not also make the hero jump.
  const auto closes = [this](Key key) { return key == Key::Space && showing_; };
  const auto pressed = [this, closes](Key key) {
    if (closes(key)) backClicked();
  };
  listenForKeys({.swallows = closes, .pressed = pressed});
}

void PromptLayer::show() {
  showing_ = true;
  if (onShow_) onShow_();
  dropIn(mainFrame_, kPanelBottom, [this] { doInShowEnd(); });
  blackLayer_->show();
}

void PromptLayer::doInShowEnd() {
  // The bubble is about sharing, so it stays away when no shares are left; its own allowance is
  // spent only when it appears.
  if (kBubbles.left() <= 0 || kShares.left() <= 0) return;
  bubble_->run(sequence(fadeIn(1), delay(6), fadeOut(1)));
  kBubbles.spendOne();
}

void PromptLayer::hide() {
  // Dropped first, so a share that finishes after the panel closes neither uses up the allowance
  // nor reaches win().
  ShareManager::sharedInstance()->setDelegate(nullptr);
  showing_ = false;
  if (onHide_) onHide_();
  // The pages are children of the frame and fly out with it; they are removed only when the
  // movement ends.
  liftOut(mainFrame_, [this] { removePages(); });
  blackLayer_->hide();
  bubble_->setVisible(false);
  // The dialog hangs on this layer, not on the frame, so it would otherwise stay behind.
  closeShareLimit();
}

// The buttons can still be hit while the panel flies out, hence the checks of `showing_` from here on.

void PromptLayer::backClicked() {
  if (!showing_) return;
  hide();
  if (noClicked_) noClicked_();
}

void PromptLayer::yesClicked() {
  if (!showing_) return;
  failed_ = false;
  leaveOnlyBackBtn();
  descLbl_->setVisible(false);
  // Made at the first yes and kept for restarts; begin() opens each round. As a child of
  // descLayer_, the game disappears with that layer in win().
  if (!game_) {
    game_ = makeGame();
    descLayer_->addChild(game_, 1);
  }
  game_->begin();
}

HintGame* PromptLayer::makeGame() {
  if (mode_ == Mode::Encourage) return make<EncourageGame>(*this);
  if (mode_ == Mode::Pong) return make<PongGame>(*this);
  const bool isFirstStage = big_ == 1 && small_ == 1;
  return make<CodeGame>(*this, isFirstStage ? 30 : 64);
}

void PromptLayer::leaveOnlyBackBtn() {
  for (MyButton* button : {yesBtn_, noBtn_, shareBtn_, restartBtn_}) button->setVisible(false);
  backBtn_->setVisible(true);
  // failed() moves this button aside for the restart button, so a new try has to bring it back to
  // the middle.
  backBtn_->setX(centreX());
}

void PromptLayer::failed() {
  playEffect("Audio_laugh.mp3");
  failed_ = true;
  // Leaves 13 between the centre line and the restart button: one 120 wide is centred 73 to the
  // right, and the back button goes the same distance to the left.
  const float offset = 13 + restartBtn_->width() / 2;
  restartBtn_->setVisible(true);
  restartBtn_->setX(centreX() + offset);
  backBtn_->setX(centreX() - offset);
}

void PromptLayer::shareClicked() {
  if (!showing_) return;
  // Only looks at the allowance. It is spent in shareComplete(), so a share that fails costs
  // nothing.
  if (kShares.left() <= 0) return showShareLimit();
  ShareManager::sharedInstance()->share();
  ShareManager::sharedInstance()->setDelegate(this);
}

void PromptLayer::shareComplete(bool ok) {
  if (!ok) return;
  kShares.spendOne();
  settings().flush();
  win();
}

void PromptLayer::showShareLimit() {
  dialogWhiteLayer_ = MyLayerColor::createShade();
  addChild(dialogWhiteLayer_, 10);
  auto* dialog = MyDialog::create(280);
  dialog->setContent(localized("PROMPT_SHARE_LIMIT_OUT"));
  dialog->addBtns({localized("OK")});
  dialog->getButton(0)->setClickedFunc([this] { closeShareLimit(); });
  dialog->setPosition(visibleSize().middle());
  dialogWhiteLayer_->addChild(dialog, 10);
  dialog->show();
}

void PromptLayer::closeShareLimit() {
  // Empties the member before the removal, while the local reference keeps the shade alive through
  // it. With no dialog open, nothing happens.
  if (const Ref<Node> shade = std::exchange(dialogWhiteLayer_, nullptr)) shade->removeFromParent();
}

void PromptLayer::win() {
  if (!showing_) return;
  playEffect("Audio_unlock.mp3");
  leaveOnlyBackBtn();
  won_ = true;
  descLayer_->setVisible(false);
  removePages();
  pages_ = HintPages::create(mainFrame_, getPromptImageFileNames());
}

void PromptLayer::removePages() {
  if (const Ref<HintPages> pages = std::exchange(pages_, nullptr)) pages->removeFromParent();
}

std::string PromptLayer::getPromptImageFileName(int page) const {
  return fillIn("PromptImage_%d_%d_%d.png", big_, small_, page);
}

int PromptLayer::getPromptImageFileNamesCount() const {
  // Pages are numbered from 1, and counting stops at the first missing file: with 1, 2 and 4
  // present the count is 2, and without page 1 it is 0.
  int count = 0;
  while (assets().exists(getPromptImageFileName(count + 1))) ++count;
  return count;
}

std::vector<std::string> PromptLayer::getPromptImageFileNames() const {
  std::vector<std::string> files;
  for (int page = 1, count = getPromptImageFileNamesCount(); page <= count; ++page) {
    files.push_back(getPromptImageFileName(page));
  }
  return files;
}

}  // namespace game
