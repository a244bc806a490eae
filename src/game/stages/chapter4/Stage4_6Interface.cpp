// Stage 4-6's interface, which lies on the map, and the coins that are painted on it.

#include <algorithm>

#include "game/overlays/DPadLayer.h"
#include "game/overlays/OptionLayer.h"
#include "game/stages/chapter4/Stage4_6.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

/// Behind the hero.
constexpr int kBarButtonZ = 11;
constexpr int kPanelZ = 50;
constexpr float kBarGap = 3;

std::string counterText(int coins) {
  return fillIn(" x %d", coins);
}

}  // namespace

void Stage4_6Layer::pinToScreen(Node* node, Vec2 onScreen, int z) {
  node->parent() ? node->moveToParent(getMap(), z) : getMap()->addChild(node, z);
  pins_.push_back({node, onScreen});
  placePins();
}

void Stage4_6Layer::placePins() {
  for (const auto& [node, onScreen] : pins_) node->setPosition(getMap()->toLocal(onScreen));
  if (fakePurchaseLayer_ && fakePurchaseLayer_->isShowing())
    fakePurchaseLayer_->setPosition(getMap()->toLocal({}));
}

void Stage4_6Layer::reorderLayers() {
  pinToScreen(getDPadLayer(), {}, kControlsZ);
  pinToScreen(getOptionLayer(), {}, kControlsZ);
}

/// The pad and the bar go down with this layer.
void Stage4_6Layer::beforeRestart() {
  TrapStageLayer::beforeRestart();
  getParentPlatformStageScene()->setDPadLayer(nullptr);
  getParentScene()->setOptionLayer(nullptr);
}

// The purse.

void Stage4_6Layer::initMoneyBtn() {
  moneyBtn_ = IconButton::create("Gold.png", counterText(coins_), IconButton::kCounter);
  moneyBtn_->setTouchEnabled(false);
  const OptionLayer* bar = getOptionLayer();
  const float x = bar->getSpeakerBtn()->getMaxX() + kBarGap + moneyBtn_->width() / 2;
  pinToScreen(moneyBtn_, {x, bar->getPromptBtn()->y()}, kBarButtonZ);
}

void Stage4_6Layer::addCoin(int amount) {
  if (!moneyBtn_) initMoneyBtn();
  coins_ += amount;
  moneyBtn_->getLabel()->setText(counterText(coins_));
  if (amount < 0 || amount >= 2) showCoinChange(amount);
}

/// Changes that come quickly, as from the slime, would float over each other: each one that comes while
/// others are still floating takes the first line that is free, below them.
void Stage4_6Layer::showCoinChange(int amount) {
  auto* label = MyLabelTTF::create(fillIn(amount > 0 ? "+%d" : "%d", amount), "", 22);
  label->setColor(kRed);
  auto line = std::ranges::find(coinChanges_, nullptr, &Weak<MyLabelTTF>::get);
  if (line == coinChanges_.end()) line = coinChanges_.emplace(line);
  *line = label;
  const auto below = static_cast<float>(line - coinChanges_.begin());
  label->setPosition(
      {moneyBtn_->width() + 10 + label->width() / 2, moneyBtn_->height() / 2 - below * label->height()});
  moneyBtn_->addChild(label, 1);
  label->run(driftAway(2.5f, {40, 0}));
}

void Stage4_6Layer::takePaintedCoins(Node* picture, float reach, int amount) {
  if (!picture->isVisible() || (picture->worldPosition() - hero()->worldPosition()).length() >= reach) return;
  playEffect("Audio_gold.mp3");
  addCoin(amount);
  picture->setVisible(false);
}

// The purchase panel.

void Stage4_6Layer::initBuyBtn() {
  auto* buyBtn = IconButton::create("Cash.png", localized("PURCHASE"));
  buyBtn->setClickedFunc([this] { showFakePurchaseLayer(); });
  const MyButton* hint = getOptionLayer()->getPromptBtn();
  pinToScreen(buyBtn, {hint->getMinX() - kBarGap - buyBtn->width() / 2, hint->y()}, kBarButtonZ);
}

void Stage4_6Layer::showFakePurchaseLayer() {
  if (!fakePurchaseLayer_) {
    fakePurchaseLayer_ = FakePurchaseLayer::create();
    getMap()->addChild(fakePurchaseLayer_, kPanelZ);
  }
  if (fakePurchaseLayer_->isShowing()) return;
  heroLeftFrame_ = false;
  fakePurchaseLayer_->show();
  placePins();
}

void Stage4_6Layer::updatePurchasePanel() {
  if (const int z = heroDepth(); z != hero()->z()) hero()->setZ(z);
  const bool inRight = hero()->x() >= kInletEnd;
  const bool changedSides = std::exchange(lastInRight_, inRight) != inRight;
  if (!fakePurchaseLayer_ || !fakePurchaseLayer_->isShowing()) return;
  if (changedSides) return fakePurchaseLayer_->hide();
  if (hero()->z() <= kPanelZ) return;
  for (const auto& pack : fakePurchaseLayer_->packs()) takePaintedCoins(pack.picture, 45, pack.coins);
}

/// The panel comes down in front of him. Once he has stepped out from behind it, he can walk in front of it.
int Stage4_6Layer::heroDepth() {
  if (!fakePurchaseLayer_ || !fakePurchaseLayer_->isShowing()) return kHeroZ;
  if (!isHeroBesidePanel()) return heroLeftFrame_ ? kPanelZ + 1 : hero()->z();
  heroLeftFrame_ = true;
  return kHeroZ;
}

bool Stage4_6Layer::isHeroBesidePanel() const {
  const float inset = visibleSize().width < 700 ? 37 : 22;
  const GameObject* frame = fakePurchaseLayer_->getMainFrame();
  const float screenLeft = fakePurchaseLayer_->x();
  return hero()->getMaxX() < screenLeft + frame->getMinX() + inset ||
         hero()->getMinX() > screenLeft + frame->getMaxX() - inset;
}

}  // namespace game
