#pragma once

#include "support/Pilot.h"

// Plays the hint layer's mini-games by input alone. All but the first need their game to have begun.

namespace game {

/// Waits for the hint panel to land, and takes its offer.
void acceptHintOffer(Pilot& pilot);

/// The digits that the monitor still wants.
std::string codeLeft(const Pilot& pilot);
/// Reads the next digits off the monitor, and presses their keys wherever those are.
void typeCode(Pilot& pilot, std::size_t digits);
void winCodeGame(Pilot& pilot);

void chaseButton(Pilot& pilot, int presses);
void winEncourageGame(Pilot& pilot);

enum class Bombs { Dodge, Catch };
/// Returns every ball until the game is won or lost.
void playPong(Pilot& pilot, Bombs bombs);

}  // namespace game
