/*
 * Lets flasks be dragged together and mixed. The stage tag holds a flask's kind, and its colour
 * follows from that, so a mix is a change of tag and then of colour. comeLoose sets up body,
 * filter and dragging; a contact leads to meet, which decides who pours, and pourInto removes that
 * flask and changes the other.
 */
#include "game/stages/chapter4/Reagent.h"

#include <algorithm>
#include <array>

#include "game/stages/common/Drag.h"

namespace game {
namespace {

using Kind = Reagent::Kind;

/// Of the kinds before the rainbow, in their order.
constexpr std::array kColors{kRed, kGreen, kBlue, kYellow, Color{255, 0, 255}, Color{255, 127, 0}};

/// Of two different primaries, in their order.
Kind mixOf(Kind first, Kind second) {
  // The first is the lower kind, so green here can only meet blue.
  if (first == Kind::Green) return Kind::Orange;
  return second == Kind::Green ? Kind::Yellow : Kind::Magenta;
}

/// Null for a rainbow, and for what is no reagent.
Reagent* asMixable(Sprite* object) {
  auto* reagent = dynamic_cast<Reagent*>(object);
  return reagent && reagent->kind() != Kind::Rainbow ? reagent : nullptr;
}

}  // namespace

bool Reagent::init() {
  if (!initWithFile("Reagent.png")) return false;
  notStandable = true;
  showColor();
  return myInit();
}

void Reagent::comeLoose(Rect room) {
  stage_.giveBody(this, {.type = BodyType::Dynamic, .size = {width(), height() - 2}, .nodeDriven = true});
  TrapStageLayer::letHeroThrough(this);
  TrapStageLayer::letThrough(this, [](Sprite* other) { return asMixable(other) != nullptr; });
  onObjectBeginContact = [this](Sprite* other, const Contact&) {
    if (Reagent* reagent = asMixable(other)) meet(*reagent);
  };
  applyDrag(room);
}

void Reagent::applyDrag(Rect room) {
  const auto grabbed = [this] {
    setHeld(true);
    return true;
  };
  const auto moved = [this, room](Vec2 delta) {
    // Keeps the whole flask inside: with a left wall at 0 and a width of 40, x stays at 20 or
    // more. The room must not be smaller than the flask, as std::clamp needs ordered bounds.
    setX(std::clamp(x() + delta.x, room.left() + width() / 2, room.right() - width() / 2));
    setY(std::clamp(y() + delta.y, room.bottom() + height() / 2, room.top() - height() / 2));
  };
  const auto released = [this](const Touch&) { setHeld(false); };
  listenForDrags(this, {.handle = this, .grabbed = grabbed, .moved = moved, .released = released});
}

void Reagent::setHeld(bool held) {
  // In the hand the node leads and the body is a sensor, which meets others without pushing them.
  nodeFollowsBody = !held;
  setSensor(held);
}

/// Both hear that they have met, one after the other, and only one of them may act.
void Reagent::meet(Reagent& other) {
  if (isPrimary() && other.isPrimary()) {
    // The lower kind pours, so red acts on blue and blue stays still. Two of the same kind do
    // nothing.
    if (kind() < other.kind()) pourInto(other, mixOf(kind(), other.kind()));
  } else if (!isTriggered && !other.isTriggered) {
    pourInto(other, Kind::Rainbow);
    stage_.reportAchievement("Chemist");
  }
}

void Reagent::pourInto(Reagent& other, Kind mix) {
  playEffect("Audio_misc_5.mp3");
  other.setStageTag(static_cast<int>(mix));
  other.showColor();
  isTriggered = true;
  stage_.remove(this);
}

void Reagent::showColor() {
  if (kind() == Kind::Rainbow) {
    run(forever(sequence(tintTo(0.6f, kRed), tintTo(0.6f, kGreen), tintTo(0.6f, kBlue))));
  } else {
    // Yellow is 103, less 100 for red, which gives index 3.
    setColor(kColors.at(static_cast<std::size_t>(kind()) - static_cast<std::size_t>(Kind::Red)));
  }
}

}  // namespace game
