/*
 * Builds a panel of three coin packs, each with a badge, a price and a button, and moves it in and
 * out of view. The order in init matters: the packs need the panel, and the back button takes its
 * place from the ribbon. Each buy button opens the same waiting dialog, made on first use and then
 * kept.
 */
#include "game/stages/chapter4/FakePurchaseLayer.h"

#include "game/services/LocalizeManager.h"
#include "game/stages/chapter4/FakeConnectingLayer.h"
#include "game/util/SpriteUtil.h"
#include "game/widgets/ButtonStyles.h"
#include "game/widgets/MyLabelTTF.h"
#include "game/widgets/Panels.h"
#include "game/widgets/Ribbon.h"
#include "game/widgets/Veil.h"

namespace game {
namespace {

/// Pins "+10" to the corner of a pack, and returns the label.
MyLabelTTF* addBadge(Node* pack, int coins) {
  auto* badge = GameObject::create("FakePurchaseLayer_btn_circle.png", pack, 2);
  badge->setPosition({pack->width(), pack->height()});
  return addLabel(badge, fillIn("+%d", coins), "", 14, badge->getCenter());
}

}  // namespace

bool FakePurchaseLayer::init() {
  initMainFrame();
  initContent();
  initBtns();
  initBKG();
  return true;
}

void FakePurchaseLayer::initMainFrame() {
  mainFrame_ = addParkedPanel("PromptLayer_frame.png", this);
}

void FakePurchaseLayer::initContent() {
  ribbon_ = Ribbon::create(mainFrame_, localized("PURCHASE"));
  addPack(10, "0.99 $");
  addPack(20, "1.99 $");
  addPack(30, "2.49 $");
}

void FakePurchaseLayer::addPack(int coins, std::string_view price) {
  // Read before the pack is stored, so it runs 0, 1, 2: the packs stand at -150, 0 and +150 from
  // the middle and take pictures 1, 2 and 3.
  const int index = static_cast<int>(packs_.size());
  MyButton* pack = addTile({70, 70}, {mainFrame_->width() / 2 + 150 * static_cast<float>(index - 1), 200});
  // This tile is a button only for its looks. The tap belongs to the smaller one below it.
  pack->setTouchEnabled(false);
  GameObject* picture =
      SpriteUtil::makePartOfSprite(fillIn("FakePurchaseLayer_coin_%d.png", index + 1), pack, 1);
  const MyLabelTTF* amount = addBadge(pack, coins);

  auto* priceTag =
      addLabel(mainFrame_, price, "", 18, {pack->x(), pack->getMinY() - 5 - amount->height() / 2});

  MyButton* buy = addTile({70, 40}, {pack->x(), priceTag->getMinY() - 30});
  buy->title()->setFontSize(18);
  buy->mySetTitleText(localized("PURCHASE"));
  buy->setClickedFunc([this] { showFakeWaitDialog(); });
  packs_.push_back({coins, picture, buy});
}

MyButton* FakePurchaseLayer::addTile(Size size, Vec2 centre) {
  auto* tile = MyButton::create("OptionLayer_btn.png");
  tile->setStretches(true);
  tile->setSize(size);
  tile->setPosition(centre);
  mainFrame_->addChild(tile, 1);
  return tile;
}

void FakePurchaseLayer::initBtns() {
  backBtn_ = addFrameButton(mainFrame_, localized("BACK"), ribbon_->x(), [this] { hide(); });
}

void FakePurchaseLayer::initBKG() {
  blackLayer_ = Veil::create(this, Veil::Touches::PassThrough);
}

void FakePurchaseLayer::show() {
  showing_ = true;
  backBtn_->setTouchEnabled(true);
  dropIn(mainFrame_, 70);
  blackLayer_->show();
}

void FakePurchaseLayer::hide() {
  showing_ = false;
  // Off at once, so that a second tap cannot call hide again while the panel leaves.
  backBtn_->setTouchEnabled(false);
  liftOut(mainFrame_);
  blackLayer_->hide();
  // Left behind as the stage scrolls on, the dialog would swallow every touch, with its button out of reach.
  if (fakeConnectingLayer_) fakeConnectingLayer_->hide();
}

void FakePurchaseLayer::showFakeWaitDialog() {
  // The buy buttons are not turned off by hide, so a tap on the leaving panel still arrives here.
  if (!showing_) return;
  if (!fakeConnectingLayer_) {
    fakeConnectingLayer_ = FakeConnectingLayer::create();
    addChild(fakeConnectingLayer_, 11);
  }
  fakeConnectingLayer_->show();
}

}  // namespace game
