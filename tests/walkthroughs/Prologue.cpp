/*
 * Plays the prologue from its film to the scene's end, with taps for the dialogue and one drag for
 * the fight. The steps of `playThrough` must keep their order, as each waits for or acts on what
 * the one before has brought up.
 */
#include "walkthroughs/Prologue.h"

#include "game/frontend/prologue/StagePrologueScene.h"
#include "game/frontend/prologue/TimeBox.h"
#include "game/services/LocalizeManager.h"

namespace game::prologue {
namespace {

void readLines(Pilot& pilot, std::string_view keyPattern, int count) {
  for (int line = 1; line <= count; ++line) readLine(pilot, fillIn(keyPattern, line));
}

}  // namespace

void playThrough(Pilot& pilot) {
  watchTheFilm(pilot);
  quarrel(pilot);
  emptyBar(pilot, Side::Monster);
  collectThePrize(pilot);
}

void watchTheFilm(Pilot& pilot) {
  pilot.until([&] { return pilot.picture("PrologueDual_hero.png"); }, 40);
}

void readLine(Pilot& pilot, std::string_view key) {
  const std::string text = localized(key);
  // The arrow alone could still belong to the line before; the label ties the wait to this one.
  pilot.until([&] { return pilot.label(text) && pilot.picture("PromptBtn_black_bottom.png"); });
  pilot.shot(key);
  pilot.tap(visibleSize().middle());
}

void quarrel(Pilot& pilot) {
  readLines(pilot, "PROLOGUE_DIALOG_%d", 5);
  waitForThePad(pilot);
}

void waitForThePad(Pilot& pilot) {
  pilot.until([&] {
    const Node* button = pilot.picture("ProloguePadButton.png");
    // A button with actions still running has not settled yet.
    return button && !button->hasActions();
  });
}

// Needs the `TimeBox` to exist already.
BloodBar* healthBar(const Pilot& pilot, Side side) {
  return pilot.find<TimeBox>()->bar(side);
}

void emptyBar(Pilot& pilot, Side side) {
  const BloodBar* bar = healthBar(pilot, side);
  // Drags from the full end to 10 beyond the empty one, so that the finger surely passes zero.
  pilot.drag(bar->pointAt(bar->width()), bar->pointAt(-10), 1);
}

void collectThePrize(Pilot& pilot) {
  readLines(pilot, "PROLOGUE_DIALOG_END_%d", 5);
  readLines(pilot, "PROLOGUE_DIALOG_AWAY_%d", 2);
  pilot.until([&] { return !pilot.scene<StagePrologueScene>(); });
}

}  // namespace game::prologue
