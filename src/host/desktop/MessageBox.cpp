#include "host/desktop/MessageBox.h"

#include "engine/core/Engine.h"
#include "engine/scene/Label.h"

namespace desktop {
namespace {

using namespace engine;

constexpr Color kInk{0x23, 0x20, 0x2b};
constexpr Color kPaper{0xff, 0xf4, 0xd6};
constexpr Color kRibbon{0xff, 0xb6, 0x2e};
constexpr float kWidth = 520;
constexpr float kRibbonHeight = 48;
constexpr float kMargin = 24;
constexpr float kOutline = 3;
constexpr float kSecondsShown = 4;

Label* makeLine(std::string_view text, float fontSize) {
  Label* label = Label::create(text, fontSize);
  label->setColor(kInk);
  label->setWrapBox({kWidth - 2 * kMargin, 0});
  label->setAlignment(HAlign::Center, VAlign::Center);
  return label;
}

Node* makeBand(Label* label, Color color, Rect area) {
  Node* band = ColorLayer::create(color, area.size());
  band->setPosition(area.origin());
  label->setPosition(area.size().middle());
  band->addChild(label);
  return band;
}

Node* makePanel(std::string_view text, std::string_view title) {
  Label* body = makeLine(text, 22);
  const Rect paper{kOutline, kOutline, kWidth, body->height() + 2 * kMargin};
  const Rect ribbon{kOutline, paper.top() + kOutline, kWidth, kRibbonHeight};
  Node* panel = ColorLayer::create(kInk, {ribbon.right() + kOutline, ribbon.top() + kOutline});
  panel->addChild(makeBand(body, kPaper, paper));
  panel->addChild(makeBand(makeLine(title, 28), kRibbon, ribbon));
  return panel;
}

}  // namespace

MessageBox::MessageBox(std::string_view text, std::string_view title)
    : ColorLayer(kInk.withAlpha(110), visibleSize()) {
  Node* panel = makePanel(text, title);
  panel->setPosition(size().middle() - panel->size().middle());
  addChild(panel);
  listenForTouches({.swallows = true,
                    .began = [](const Touch&) { return true; },
                    .ended = [this](const Touch&) { removeFromParent(); }});
  after(kSecondsShown, [this] { removeFromParent(); });
}

}  // namespace desktop
