/*
 * Slides the curtain across, then sways it until each face has been poked. The motions repeat
 * without end, so a poke has to stop them: first the roll of that face, and with the last one the
 * sway too, before the curtain leaves. The `isTriggered` flag of a face both blocks a second poke
 * and counts towards the end.
 */
#include "game/widgets/BadTransitionLayer.h"

#include <algorithm>

#include "game/objects/GameObject.h"
#include "game/services/AudioManager.h"
#include "game/util/CooUtil.h"

namespace game {

// The sway is as fast as the slide, and the faces roll along with both.
void BadTransitionLayer::initAnim() {
  const float slide = visibleSize().width - 135;
  const float sway = visibleSize().width - 485;
  // At a visible width of 835 the slide is 700 and the sway 350, so each sway takes half of
  // `kSlideSeconds`.
  const float seconds = kSlideSeconds * sway / slide;
  const float turn = 270 * seconds;
  getBKG()->run(sequence(moveBy(kSlideSeconds, {slide, 0}),
                         forever(sequence(moveBy(seconds, {-sway, 0}), moveBy(seconds, {sway, 0})))));
  const Action roll =
      sequence(rollIn(), forever(sequence(rotateBy(seconds, -turn), rotateBy(seconds, turn))));
  for (GameObject* face : getFaces()) face->run(roll);
}

void BadTransitionLayer::initListner() {
  TransitionLayer::initListner();
  for (GameObject* face : getFaces()) {
    const auto poke = [this, face](const Touch& touch) {
      // A miss, or a face already poked, refuses the touch.
      if (face->isTriggered || !CooUtil::isNodeContainsTouch(face, touch)) return false;
      slimeTouched(face);
      return true;
    };
    face->listenForTouches({.swallows = true, .began = poke});
  }
}

void BadTransitionLayer::slimeTouched(GameObject* face) {
  face->isTriggered = true;
  face->mySetSpriteFrame("Transition_circle_cry.png");
  playEffect("Audio_slime_hurt.mp3");
  // Has to come before the turn upright, which it would otherwise stop as well.
  face->stopAllActions();
  face->run(rotateTo(0.3f, 0));
  addTears(face);
  // The flag set above lets the last face count itself.
  if (std::ranges::all_of(getFaces(), [](const GameObject* other) { return other->isTriggered; })) {
    getBKG()->stopAllActions();
    leave(visibleSize().width, 0.5f);
  }
}

}  // namespace game
