#pragma once

#include "game/frontend/prologue/BloodBar.h"
#include "support/Pilot.h"

namespace game::prologue {

/// From the splash or the film's start, through the won duel, to the title scene.
void playThrough(Pilot& pilot);

/// Sits through the film, until the desert has appeared.
void watchTheFilm(Pilot& pilot);
/// Waits until the line has been typed, and taps it away.
void readLine(Pilot& pilot, std::string_view key);
/// From the film's end to the first pick.
void quarrel(Pilot& pilot);
void waitForThePad(Pilot& pilot);
BloodBar* healthBar(const Pilot& pilot, Side side);
/// Drags the end of a full bar all the way to the clock.
void emptyBar(Pilot& pilot, Side side);
/// From the king's fall to the title scene.
void collectThePrize(Pilot& pilot);

}  // namespace game::prologue
