#pragma once

// The title scene's repertoire. Each of these makes a skit that starts once it is in the running scene.

namespace game {

class Skit;
class TitleFrame;

/// Hero and slime pull the start button down together, and then the truce is over. `frame` must outlive it.
Skit* beginIntroAnim(TitleFrame* frame);
/// The shield.
Skit* beginAnim1();
/// The flight.
Skit* beginAnim2();
/// The boomerang sword.
Skit* beginAnim3();
/// The love triangle.
Skit* beginAnim4();
/// The mushrooms.
Skit* beginAnim5();
/// The stomp.
Skit* beginAnim6();

}  // namespace game
