/*
 * Builds a curtain picture with three faces as its children and sets it moving as part of `init`.
 * It slides right by its own width plus 200, then calls `finishedFunc`. The mood is a static that
 * the curtains share: `initContent` picks pictures and poses by it, then `initAnim` picks the
 * matching motion and moves it on. Content must therefore come first, since the motions run on
 * nodes made there.
 */
#include "game/widgets/TransitionLayer.h"

#include "game/objects/GameObject.h"
#include "game/util/CooUtil.h"

namespace game {
namespace {

using Mode = TransitionLayer::Mode;

// Indexed by the number of the `Mode`, so the order must match the enum. The length also sets
// where `initAnim` wraps round.
constexpr std::array kFacePictures{"Transition_circle_rotate.png", "Transition_circle_shake.png",
                                   "Transition_circle_cry.png"};

// Each round ends where it began, so a face does not drift however long it bobs.
Action bob(float height) {
  return forever(sequence(moveBy(0.15f, {0, height}), moveBy(0.15f, {0, -height})));
}

}  // namespace

PerLaunch<Mode> TransitionLayer::_mode{Mode::Rotate};

bool TransitionLayer::init() {
  initContent();
  initAnim();
  initListner();
  return true;
}

Mode TransitionLayer::getMode() const {
  return *_mode;
}

void TransitionLayer::initContent() {
  bkg_ = GameObject::create("Transition_bkg_1.png", this, 1);
  bkg_->setPosition({bkg_->width() / 2, visibleSize().height / 2});
  const Mode mode = getMode();
  for (int i = 0; Ref<GameObject> & face : faces_) {
    face = GameObject::create(kFacePictures[static_cast<int>(mode)], bkg_, 1);
    face->setTag(i);
    // Within the curtain, so the faces travel with it: (0, 386), (40, 231) and (80, 76).
    face->setPosition({40 * i, 386 - 155 * i});
    // The middle face bobs down first while the others go up, so it starts higher.
    if (mode == Mode::Shake && i == 1) face->shift({0, 15});
    if (mode == Mode::Rotate) face->setRotation(25 * static_cast<float>(i));
    ++i;
  }
}

void TransitionLayer::initAnim() {
  leave(bkg_->width() + 200, kSlideSeconds);
  const Mode mode = *_mode;
  for (GameObject* face : faces_) {
    if (mode == Mode::Rotate) face->run(rollIn());
    if (mode == Mode::Shake) face->run(bob(face->tag() == 1 ? -20 : 20));
    // Cry is 2, and (2 + 1) % 3 leads back to Rotate.
    if (mode == Mode::Cry) addTears(face);
  }
  *_mode = static_cast<Mode>((static_cast<int>(mode) + 1) % kFacePictures.size());
}

void TransitionLayer::initListner() {
  const auto isOnCurtain = [this](const Touch& touch) { return CooUtil::isNodeContainsTouch(bkg_, touch); };
  listenForTouches({.swallows = true, .began = isOnCurtain});
}

void TransitionLayer::leave(float distance, float seconds) {
  const auto finish = [this] {
    // Looked up only when the slide ends, so it can still be set after `create`, and may be left
    // empty.
    if (finishedFunc) finishedFunc();
  };
  bkg_->run(sequence(moveBy(seconds, {distance, 0}), call(finish)));
}

void TransitionLayer::addTears(GameObject* face) {
  for (const int eye : {0, 1}) {
    auto* tear = GameObject::create("Transition_tear.png", face, 1);
    const Vec2 start{52 + 86 * eye, 81};
    tear->setPosition(start);
    const Action drip = forever(sequence(place(start), moveBy(0.4f, {0, -40})));
    // Neighbouring tears fall out of step: face 0 delays its second eye, face 1 its first. The
    // endless part has to come last in the sequence.
    tear->run((face->tag() + eye) % 2 == 0 ? drip : sequence(delay(0.1f), drip));
  }
}

}  // namespace game
