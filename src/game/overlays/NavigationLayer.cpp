/*
 * Builds one framed panel, parked out of sight, and reuses it: init() makes the frame, medal, poem
 * area and buttons, while the texts and the number arrive later through setWording() and showIQ().
 * show() and hide() move the panel and keep showing_ in step with the buttons' touch state. The
 * ribbon has to exist before the buttons, because the main one takes its middle from it.
 */
#include "game/overlays/NavigationLayer.h"

#include <algorithm>

#include "game/app/ConfigManager.h"
#include "game/objects/GameObject.h"
#include "game/services/LocalizeManager.h"
#include "game/util/Hook.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/Panels.h"
#include "game/widgets/Ribbon.h"
#include "game/widgets/Veil.h"

namespace game {
namespace {

/// Low enough that the ribbon, even at the height of the pop, stays below an achievement banner hanging from
/// the top of the screen, which the win's achievement often brings along.
constexpr float kPanelBottom = 98;
constexpr float kMaxIQWidth = 76;
constexpr float kMaxPoemWidth = 175;
constexpr float kTextMiddleY = 125;
constexpr float kTextRight = 445;
constexpr float kGapBelowLead = 15;
constexpr float kQuoteOverhang = 9;

}  // namespace

bool NavigationLayer::init() {
  initBKG();
  initMainFrame();
  initContent();
  initWin32Keyboard();
  return true;
}

void NavigationLayer::initBKG() {
  blackLayer_ = Veil::create(this);
}

void NavigationLayer::initMainFrame() {
  mainFrame_ = addParkedPanel("NavigationLayer_frame.png", this);
}

void NavigationLayer::initContent() {
  ribbon_ = Ribbon::create(mainFrame_, localized("RESTART_TITLE_%d", 1), 223);
  initMedal();
  initPoem();
  initButtons();
}

GameObject* NavigationLayer::addPicture(std::string_view file, Vec2 position) {
  auto* picture = GameObject::create(file, mainFrame_, 1);
  picture->setPosition(position);
  return picture;
}

void NavigationLayer::initMedal() {
  auto* medal = addPicture("NavigationLayer_medal.png", {124, 114});
  const float middle = medal->width() / 2;
  addLabel(medal, localized("NAVIGATION_IQ"), "", 16, {middle, 21});
  iqCountLabel_ = addLabel(medal, std::to_string(kStartingIQ), kNumeralFont, 50, {middle, 65});
}

// The lead, poem and quotation marks get no real position here: adjustRightContentPosition()
// places them once the texts, and so their sizes, are known.
void NavigationLayer::initPoem() {
  sep_ = addPicture("NavigationLayer_sep.png", {210, 120});
  lead_ = addLabel(mainFrame_, localized("NAVIGATION_LEAD"), "", 14, {});
  poetry_ = addLabel(mainFrame_, "", "", 18, {});
  poetry_->setAlignment(HAlign::Left, VAlign::Top);
  leftQuot_ = addPicture("NavigationLayer_quot.png", {});
  rightQuot_ = addPicture("NavigationLayer_quot.png", {});
  // A scale of -1 flips the picture on both axes, a half turn that makes a closing mark of the
  // opening one.
  rightQuot_->setScale(-1);
}

void NavigationLayer::initButtons() {
  mainBtn_ = addFrameButton(
      mainFrame_, "", ribbon_->x(), [this] { mainBtnClicked(); }, 1);
  mainBtn_->setMinPadX(28);
  homeBtn_ = addSmallButton("NavigationLayer_btn_home.png", 425, [this] { homeClicked(); });
  shareBtn_ = addSmallButton("NavigationLayer_btn_share.png", 391, [this] { shareClicked(); });
}

MyButton* NavigationLayer::addSmallButton(std::string_view file, float x, Callback clicked) {
  auto* button = MyButton::create(file);
  button->setPosition({x, 41});
  button->setZoomsWhenPressed(true);
  button->setClickedFunc(std::move(clicked));
  mainFrame_->addChild(button, 1);
  return button;
}

void NavigationLayer::initWin32Keyboard() {
  listenForKeys({.pressed = [this](Key key) {
    // The listener outlives each showing, so the flag is what silences the key while the panel is
    // away, and after the first press, since leaveBy() clears it.
    if (key == Key::Space && showing_) mainBtnClicked();
  }});
}

void NavigationLayer::setWording(const Wording& wording) {
  ribbon_->setHeading(wording.title);
  lead_->setText(wording.lead);
  // Drops the wrapping width a longer poem may have left behind, so that the width tested in
  // adjustRightContentPosition() is that of the new text.
  poetry_->setDimensions({});
  poetry_->setText(wording.poem);
  mainBtn_->mySetTitleText(wording.mainButton);
  adjustRightContentPosition();
}

void NavigationLayer::adjustRightContentPosition() {
  if (poetry_->width() > kMaxPoemWidth) poetry_->setDimensions({kMaxPoemWidth, 0});
  const float left = sep_->getMaxX() + 8;
  // Lead, gap and poem are centred on kTextMiddleY as one block. A lead 16 high over a poem 60
  // high makes 16 + 15 + 60 = 91, so the poem runs from 125 - 45.5 = 79.5 to 139.5, and the lead
  // from 154.5 to 170.5.
  const float bottom = kTextMiddleY - (lead_->height() + kGapBelowLead + poetry_->height()) / 2;
  poetry_->setPosition({(left + kTextRight) / 2, bottom + poetry_->height() / 2});
  lead_->setLeftBottomPostion({left, poetry_->getMaxY() + kGapBelowLead});
  leftQuot_->setLeftTopPostion({poetry_->getMinX() - kQuoteOverhang, poetry_->getMaxY() + kQuoteOverhang});
  rightQuot_->setRightBottomPostion({poetry_->getMaxX() + kQuoteOverhang, bottom - kQuoteOverhang});
}

// A text 95 wide is drawn at 76 / 95 = 0.8 of its size; one of 76 or less keeps its full size.
void NavigationLayer::showIQ(int iq) {
  iqCountLabel_->setText(std::to_string(iq));
  // There is no bottom to the IQ, but there is a rim to the medal.
  iqCountLabel_->setScale(std::min(1.0f, kMaxIQWidth / iqCountLabel_->width()));
}

void NavigationLayer::show() {
  showing_ = true;
  setButtonsTouchable(true);
  if (ConfigManager::isOldStyleNavigation()) {
    // popIn() takes no target height, unlike dropIn(), so the parked frame is set in place before
    // it.
    mainFrame_->setPosition(restingPlace(mainFrame_, kPanelBottom));
    popIn(mainFrame_, [this] { doInShowEnd(); });
  } else {
    dropIn(mainFrame_, kPanelBottom, [this] { doInShowEnd(); });
  }
  blackLayer_->show();
}

void NavigationLayer::hide() {
  showing_ = false;
  setButtonsTouchable(false);
  if (ConfigManager::isOldStyleNavigation()) {
    mainFrame_->setVisible(false);
  } else {
    liftOut(mainFrame_);
  }
  blackLayer_->hide();
}

void NavigationLayer::setButtonsTouchable(bool touchable) {
  for (MyButton* button : {mainBtn_, homeBtn_, shareBtn_}) button->setTouchEnabled(touchable);
}

void NavigationLayer::leaveBy(const Callback& callback) {
  // Hiding first means the callback finds showing_ already false, and may call show() again
  // without its being undone here.
  hide();
  callHook(callback);
}

void NavigationLayer::shareClicked() {
  callHook(shareClicked_);
}

}  // namespace game
