/*
 * Builds text labels and lets them answer touches. The listener is registered once, by the first
 * `setTouchedFunc`, and reads the current callback at each touch, so later calls merely swap the
 * function.
 */
#include "game/widgets/MyLabelTTF.h"

namespace game {

MyLabelTTF* MyLabelTTF::create(std::string_view text, std::string_view font, float fontSize, Size dimensions,
                               HAlign horizontal, VAlign vertical) {
  return make<MyLabelTTF>(text, font, fontSize, dimensions, horizontal, vertical);
}

MyLabelTTF::MyLabelTTF(std::string_view text, std::string_view font, float fontSize, Size dimensions,
                       HAlign horizontal, VAlign vertical) {
  setAlignment(horizontal, vertical);
  setDimensions(dimensions);
  setFont(font);
  setFontSize(fontSize);
  setText(text);
  setColor(kBlack);
}

void MyLabelTTF::setTouchedFunc(std::function<void(MyLabelTTF*)> function) {
  touchedFunc_ = std::move(function);
  // `exchange` sets the flag and yields its old value, so a second call stops here instead of
  // adding a second listener.
  if (std::exchange(isListening_, true)) return;
  listenForTouches({.began = [this](const Touch& touch) { return touchBegan(touch); }});
}

bool MyLabelTTF::touchBegan(const Touch& touch) {
  // The bounds are compared in the parent's coordinates, so the label must have a parent whenever
  // a touch arrives.
  if (!getRealBounds().contains(parent()->toLocal(touch.location))) return false;
  // The copy lets the callback replace itself while it runs. With an empty callback the touch is
  // still claimed.
  if (const auto function = touchedFunc_) function(this);
  return true;
}

MyLabelTTF* addLabel(Node* parent, std::string_view text, std::string_view font, float fontSize,
                     Vec2 centre) {
  auto* label = MyLabelTTF::create(text, font, fontSize);
  label->setPosition(centre);
  parent->addChild(label, 1);
  return label;
}

}  // namespace game
