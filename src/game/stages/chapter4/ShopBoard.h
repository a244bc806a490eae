#pragma once

#include "game/widgets/MyButton.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {

/// Something that the castle's shop sells. The number picks its texts.
struct ShopItem {
  int number;
  std::string_view picture;
  int price;
  float scale = 1;
  float rotation = 0;
};

/// The board on which an item is offered, with its button.
class ShopBoard : public MyScale9Sprite {
 public:
  static constexpr Size kSize{384, 108};

  static ShopBoard* create(const ShopItem& item) { return make<ShopBoard>(item); }
  explicit ShopBoard(const ShopItem& item);

  MyButton* getButton() const { return button_; }
  int price() const { return price_; }
  bool isBought() const { return bought_; }
  void markBought() { bought_ = true; }
  /// Makes the button say whether a customer with that many coins can have the item.
  void refresh(int coins);

 private:
  void addPicture(const ShopItem& item);
  void addTexts(const ShopItem& item);
  void addButton();
  void setButtonTitle(std::string_view key);

  Ref<MyButton> button_;
  int price_;
  bool bought_ = false;
};

}  // namespace game
