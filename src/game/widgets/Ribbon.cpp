/*
 * Makes a heading out of a button that takes no touches, for the sake of its title and its fitted
 * width.
 */
#include "game/widgets/Ribbon.h"

namespace game {

Ribbon* Ribbon::create(Node* panel, std::string_view heading, float y) {
  auto* ribbon = make<Ribbon>();
  ribbon->setHeading(heading);
  ribbon->setPosition({panel->width() / 2 - 7, y});
  panel->addChild(ribbon, 1);
  return ribbon;
}

Ribbon::Ribbon() : MyButton("Ribbon.png") {
  setTouchEnabled(false);
  title()->setFontSize(28);
  // Font size and padding are set before `create` sets the heading, because the fitting uses both:
  // a title 200 wide needs 292.
  setMinPadX(46);
}

void Ribbon::setHeading(std::string_view text, float lift) {
  mySetTitleText(text);
  title()->setY(height() / 2 + lift);
}

}  // namespace game
