/*
 * Builds the board for one item and keeps its button in step with the customer's coins. Only the
 * price is kept from the item. Since markBought sets nothing but a flag, refresh must follow it
 * before the button shows the change.
 */
#include "game/stages/chapter4/ShopBoard.h"

#include "game/objects/GameObject.h"
#include "game/services/LocalizeManager.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {

ShopBoard::ShopBoard(const ShopItem& item) : price_(item.price) {
  setPicture("HelloBoard.png");
  // The size comes first, because addPicture places the plaque by the board's height.
  setSize(kSize);
  addPicture(item);
  addTexts(item);
  addButton();
}

void ShopBoard::addPicture(const ShopItem& item) {
  auto* plaque = GameObject::create("Brick_pure.png", this, 1);
  plaque->setPosition({0, height()});
  auto* picture = GameObject::create(item.picture, plaque, 1);
  picture->setPosition(plaque->getCenter());
  picture->setScale(item.scale);
  picture->setRotation(item.rotation);
}

void ShopBoard::addTexts(const ShopItem& item) {
  auto* title = MyLabelTTF::create(localized("STAGE4_6_ITEM_%d_TITLE", item.number), "", 20);
  title->setLeftTopPostion({25, 83});
  addChild(title, 1);
  // Filled in twice: the number picks the text, then the price goes into it.
  const std::string patter = fillIn(localized("STAGE4_6_ITEM_%d_DESC", item.number), item.price);
  auto* description = MyLabelTTF::create(patter, "", 14, {334, 0}, HAlign::Left);
  description->setLeftTopPostion({title->getMinX(), title->getMinY() - 3});
  addChild(description, 1);
}

void ShopBoard::addButton() {
  button_ = MyButton::create("BrickUnknown_frame.png");
  button_->title()->setFontSize(18);
  button_->setStretches(true);
  button_->setSize({80, 38});
  addChild(button_, 1);
  setButtonTitle("STAGE4_6_CAN_BUY");
}

void ShopBoard::refresh(int coins) {
  // Too few coins change only the title; the button can still be tapped.
  button_->setTouchEnabled(!bought_);
  if (bought_) return setButtonTitle("STAGE4_6_BOUGHT");
  setButtonTitle(coins < price_ ? "STAGE4_6_CAN_NOT_BUY" : "STAGE4_6_CAN_BUY");
}

void ShopBoard::setButtonTitle(std::string_view key) {
  button_->mySetTitleText(localized(key));
  // Keeps the right edge at 354: a button 80 wide is centred on 314.
  button_->setPosition({354 - button_->width() / 2, 2});
}

}  // namespace game
