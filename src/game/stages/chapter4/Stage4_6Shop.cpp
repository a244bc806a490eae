// The door of stage 4-6's castle, and the shop behind it.

#include "game/overlays/DPadLayer.h"
#include "game/stages/chapter4/Stage4_6.h"
#include "game/stages/common/Pickups.h"

namespace game {
namespace {

/// In the castle's own space.
constexpr Rect kDoor{52, 0, 51, 61};

// `addShopBoard` picks an entry by the value of `Item`, so the order here must follow the enum.
// The sword, the brick and the toll come to 30 + 250 + 20 = 300 coins.
constexpr ShopItem kItems[] = {
    {.number = 1, .picture = "Sword.png", .price = 30, .rotation = 45},
    {.number = 2, .picture = "BrickUnknown_inner.png", .price = 250, .scale = 0.7f},
    {.number = 3, .picture = "PrologueDual_reborn_wing.png", .price = 0, .scale = 0.75f},
};

}  // namespace

// The door.

void Stage4_6Layer::appyClickLogicToCastle(GameObject* face) {
  const auto knock = [this, face](const Touch& touch) {
    // The touch is turned into the castle's own space, so the door works wherever the map has
    // scrolled. A point at (60, 30) opens it and (40, 30) does not. Refused touches return false
    // and are left to other listeners.
    if (doorOpen_ || !kDoor.contains(castle1_->toLocal(touch.location))) return false;
    castle1_->setPicture("Castle_2.png");
    castle1_->run(sequence(delay(0.2f), showPicture("Castle_3.png")));
    doorOpen_ = true;
    playEffect("Audio_gear.mp3");
    face->setVisible(false);
    return true;
  };
  listenForTouches({.swallows = true, .began = knock});
}

void Stage4_6Layer::updateDoorIntoBtn() {
  // With the castle at 2064 he must stand between 2042 and 2086. The limit on y rules out a hero
  // on the roof, which lies at 258.
  if (doorOpen_ && std::abs(hero()->x() - castle1_->x()) <= 22 && hero()->y() < 180) {
    showDoorIntoBtn();
  } else if (doorIntoBtn_) {
    doorIntoBtn_->setVisible(false);
  }
}

void Stage4_6Layer::showDoorIntoBtn() {
  if (!doorIntoBtn_) {
    doorIntoBtn_ = MyButton::create("Thumb_dpad_door_into.png");
    doorIntoBtn_->setClickedFunc([this] { intoShop(); });
    // Pinned only when it is made, since each call of `pinToScreen` adds another pin.
    pinToScreen(doorIntoBtn_, getDPadLayer()->placeBesideFunc1(doorIntoBtn_), kControlsZ);
  }
  doorIntoBtn_->setVisible(true);
}

void Stage4_6Layer::showDoorOutBtn() {
  if (!doorOutBtn_) {
    doorOutBtn_ = MyButton::create("Thumb_dpad_door_out.png");
    doorOutBtn_->setClickedFunc([this] { outShop(); });
    pinToScreen(doorOutBtn_, getDPadLayer()->getBtnFunc1()->position(), kControlsZ);
  }
  doorOutBtn_->setVisible(true);
}

// In and out.

void Stage4_6Layer::intoShop() {
  if (!getDPadLayer()->isVisible()) return;
  refreshShopBtnState();
  playEffect("Audio_misc_4.mp3");
  setPadAvailable(false);
  hero()->idle(true);
  // `arriveOutside` brings him back to this place and facing, so they must be saved before the
  // fade ends in the shop.
  savedHeroPlace_ = hero()->position();
  savedHeroScaleX_ = hero()->scaleX();
  // The wings go on sale at the first visit after the brick was bought. Their board then exists,
  // so later visits add no second one.
  if (owns(Item::QuestionBrick) && !getShopBoard(Item::Wings)) initShopPart();
  fadeHero(0, call([this] { arriveInShop(); }));
}

void Stage4_6Layer::arriveInShop() {
  // `calculateViewPoint` goes by this flag, so it changes before the hero is moved.
  inShop_ = true;
  moveHeroTo(Vec2{3216, 96} + hero()->getCenter(), 1, kDarkBackground);
  showDoorOutBtn();
  fadeHero(255);
}

void Stage4_6Layer::outShop() {
  doorOutBtn_->setVisible(false);
  playEffect("Audio_misc_4.mp3");
  fadeHero(0, call([this] { arriveOutside(); }));
}

void Stage4_6Layer::arriveOutside() {
  inShop_ = false;
  hero()->setOpacity(255);
  setPadAvailable(true);
  moveHeroTo(savedHeroPlace_, savedHeroScaleX_, kWhite);
  // The test for fly mode keeps a later visit from switching it on again and adding a second
  // ceiling.
  if (owns(Item::Wings) && !isInFlyMode(*this)) changeToFlyMode();
}

/// The layer runs the fade. On the hero, idling or landing would cancel it, and leave him without a pad.
void Stage4_6Layer::fadeHero(int opacity, Action then) {
  const auto apply = [this](float value) { hero()->setOpacity(static_cast<int>(value)); };
  // A fade that is cut short loses its follow-up too. The new one starts from the opacity reached,
  // say 100, so the hero does not flash.
  stop(heroFade_);
  heroFade_ = sequence(tween(1, static_cast<float>(hero()->opacity()), static_cast<float>(opacity), apply),
                       std::move(then));
  run(heroFade_);
}

void Stage4_6Layer::moveHeroTo(Vec2 centre, float facing, Color background) {
  hero()->setScaleX(facing);
  teleportHero(centre);
  // The view may have jumped with the hero, so the pins are placed again at once and not at the
  // next update.
  placePins();
  getParentScene()->getBackground()->setColor(background);
}

void Stage4_6Layer::changeToFlyMode() {
  // The member hides the free function of the same name, so the `game::` is needed.
  game::changeToFlyMode(*this);
  addWall({0, tiles(20), getMap()->width(), tiles(1)});
}

// The wares.

void Stage4_6Layer::initShopPart() {
  if (owns(Item::QuestionBrick)) {
    for (ShopBoard* board : shopBoards_) board->setVisible(false);
    addShopBoard(Item::Wings, 236);
  } else {
    addShopBoard(Item::Sword, 288);
    addShopBoard(Item::QuestionBrick, 144);
  }
}

void Stage4_6Layer::addShopBoard(Item item, float y) {
  const float x = kShopStart + (visibleSize().width - ShopBoard::kSize.width) / 2;
  ShopBoard* board = add(ShopBoard::create(kItems[static_cast<int>(item)]), {x, y});
  board->getButton()->setClickedFunc([this, item] { buy(item); });
  // Boards are looked up by position, so they must be added in the order of `Item`: sword, brick,
  // then wings. Old boards are hidden and not removed, or `owns` would forget what was bought.
  shopBoards_.emplace_back(board);
}

ShopBoard* Stage4_6Layer::getShopBoard(Item item) const {
  const auto index = static_cast<std::size_t>(item);
  // With two boards the wings' index of 2 is out of range and gives null, which `owns` takes as
  // not bought.
  return index < shopBoards_.size() ? shopBoards_[index].get() : nullptr;
}

bool Stage4_6Layer::owns(Item item) const {
  return getShopBoard(item) && getShopBoard(item)->isBought();
}

void Stage4_6Layer::buy(Item item) {
  ShopBoard* board = getShopBoard(item);
  // Exactly the price is enough: 30 coins buy the sword, 29 do not.
  if (board->isBought() || coins_ < board->price()) {
    playEffect("Audio_error.mp3");
  } else {
    board->markBought();
    addCoin(-board->price());
    playEffect("Audio_money_paid.mp3");
    if (item == Item::QuestionBrick) addSurpriseBrick();
  }
  // All boards are refreshed, because money spent on one may put another out of reach.
  refreshShopBtnState();
}

void Stage4_6Layer::refreshShopBtnState() {
  for (ShopBoard* board : shopBoards_) board->refresh(coins_);
}

}  // namespace game
