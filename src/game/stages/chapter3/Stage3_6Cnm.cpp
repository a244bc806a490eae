/*
 * Drives the second phase, from the board that covers two hidden buttons to the kick that fells a
 * castle. The beast walks from the king's castle towards the hero's, and watchCnm follows it frame
 * by frame. Left alone, it kicks the hero's castle down. If the player drags the board and the
 * first button away and presses the second, a girl comes out, meets the beast and turns it back
 * against the king.
 */
#include "game/stages/chapter3/Stage3_6.h"
#include "game/stages/common/Drag.h"
#include "game/widgets/Effects.h"
#include "game/widgets/MyScale9Sprite.h"

// The king's beast, and the buttons that he has hidden.

namespace game {
namespace {

// The buttons take the two places just below this one, so the board covers \"?\" and \"?\" covers
// \"!\".
constexpr int kBoardZ = 2004;
constexpr float kBeastSpeed = 2.5f;
/// From the edge of the beast's picture to its chest.
constexpr float kMuzzleLength = 27;
/// How far its hooves stand below the foot of the castles.
constexpr float kHoofDepth = 12;

}  // namespace

void Stage3_6Layer::intoProcess2() {
  // Blows no longer take health from the king's castle. It can still fall through a direct call of
  // dead, which is what kick makes.
  wrCastleRight_->setIsGodMode(true);
  hello1_ = addBoard({7, 4}, {visibleSize().width / 2 - 84, 280}, localized("STAGE_3_6_HELLO_1"),
                     "HelloBoard_emoji_cute.png", kBoardZ);
  const Action hideButtonsBehindIt = call([this] {
    addGrowCnmBtn();
    addGirlCnmBtn();
    applyDragHelloLogic();
  });
  // The buttons are placed from the board's position and wait until it has reappeared, or they
  // would show while it is gone. The beast comes last, 0.4 seconds later.
  hello1_->run(sequence(delay(0.4f), vanish(), delay(0.4f), appear(), hideButtonsBehindIt, delay(0.4f),
                        call([this] { addCnm(); })));
}

MyButton* Stage3_6Layer::addHiddenButton(std::string_view title, float fontSize, int z) {
  auto* button = MyButton::create("OptionLayer_btn.png");
  button->title()->setFontSize(fontSize);
  button->setTitle(title);
  // Both buttons get the same place, so one hides the other until it is dragged off.
  button->setPosition(hello1_->position() + Vec2{84, 48});
  getMap()->addChild(button, z);
  return button;
}

/// A drag ends on the button, and so it is a click as well.
void Stage3_6Layer::addGrowCnmBtn() {
  growBtn_ = addHiddenButton("?", 30, kBoardZ - 1);
  growBtn_->setCapInsets({14, 14, 32, 14});
  growBtn_->setSize({76.7f, 76.7f});
  growBtn_->setClickedFunc([this] { growCnm(); });
  // Touches are not swallowed, so the button still gets its click.
  makeDraggable(growBtn_, growBtn_, 9003, false);
}

void Stage3_6Layer::addGirlCnmBtn() {
  girlCnmBtn_ = addHiddenButton("!", 25, kBoardZ - 2);
  girlCnmBtn_->setClickedFunc([this] {
    // Refused if she is already there, or if the beast is at the hero's gate.
    if (!girlCnm_ && !cnmAtGate_) addGirlCnm();
  });
}

void Stage3_6Layer::applyDragHelloLogic() {
  // Swallowing the touch keeps a drag of the board from also taking the button beneath it.
  makeDraggable(hello1_->getScale9Sprite(), hello1_, 9004, true);
}

void Stage3_6Layer::makeDraggable(Node* handle, Node* dragged, int z, bool swallows) {
  // A node of its own lets the touch order differ from the drawing order.
  Node* listener = Node::create();
  getMap()->addChild(listener, z);
  // Makes up for the way the finger went while the node still stuck. From a start at x = 100 to a
  // previous touch at x = 175, the node shifts by 75.
  const auto catchUp = [dragged](const Touch& touch) { dragged->shift(touch.previous - touch.start); };
  listenForDrags(listener, {.handle = handle,
                            .swallows = swallows,
                            .stickiness = 80,
                            .cameLoose = catchUp,
                            .moved = [dragged](Vec2 delta) { dragged->shift(delta); }});
}

GameObject* Stage3_6Layer::addBeast(std::string_view picture, Side home, int z) {
  openDoor(home);
  GameObject* beast = addPropAround(picture, castle(home)->position(), z);
  setBeastWalking(beast, home == Side::Left ? kBeastSpeed : -kBeastSpeed);
  fadeInFromNothing(beast, 0.5f);
  beast->onObjectBeginContact = [this, beast](Sprite* other, const Contact&) {
    // Box2D forbids destroying bodies inside a contact callback, and trampling kills units, so the
    // work goes through doJob.
    doJob([this, beast, other] { trample(beast, other); });
  };
  return beast;
}

/// Whatever its size is now, it gets its hooves on the lane and a body to match.
void Stage3_6Layer::setBeastWalking(GameObject* beast, float speed) {
  // The castle's foot is at 118, so the hooves are at 106. A beast 100 high would have its centre
  // at 156. The height is read afresh, so this must be called after a change of picture.
  beast->setY(castleRight_->getMinY() - kHoofDepth + beast->height() / 2);
  giveBody(beast, {.type = BodyType::Dynamic,
                   .sensor = true,
                   .nodeDriven = !beast->nodeFollowsBody,
                   .gravityScale = 0,
                   .speed = {speed, 0}});
}

/// A beast kills the soldiers of the castle that it is walking towards.
void Stage3_6Layer::trample(const GameObject* beast, Sprite* other) {
  auto* unit = dynamic_cast<Warrior*>(other);
  // Castles fall only to a kick, and a unit that is already dead must not report its death twice.
  if (!unit || unit->isDead || isCastle(kindOf(unit))) return;
  // The girl stands still after the meeting but goes on killing the king's soldiers, so her
  // heading is fixed. The other beast's comes from its speed: at -2.5 it kills the hero's units,
  // at 3 the king's, and at rest none.
  const float heading = beast == girlCnm_ ? 1 : beast->getSpeed().x;
  if (isOnHeroSide(kindOf(unit)) ? heading < 0 : heading > 0) unit->dead();
}

void Stage3_6Layer::addCnm() {
  cnm_ = addBeast("Warrior_cnm.png", Side::Right, kAboveBattleZ);
}

void Stage3_6Layer::growCnm() {
  // The order of the tests matters: a click before the beast has come does not use up the flag.
  if (!cnm_ || std::exchange(cnmGrown_, true)) return;
  cnm_->setPicture("Cnm.png");
  setBeastWalking(cnm_, -kBeastSpeed);
}

void Stage3_6Layer::addGirlCnm() {
  hello1_->setVisible(false);
  growBtn_->setVisible(false);
  girlCnmBtn_->setVisible(false);
  girlCnm_ = addBeast("Cnm_girl.png", Side::Left, kAboveBattleZ + 1);
  girlCnm_->setScaleX(-1);
}

void Stage3_6Layer::watchCnm() {
  if (cnmAtGate_ || cnmKicked_) return;
  // With the castle's right edge at 100, this holds once the beast's left edge is below 73.
  if (castleLeft_->getMaxX() > cnm_->getMinX() + kMuzzleLength) {
    cnmAtGate_ = true;
    // The beast starts out at the king's castle, so without the test of its speed it would count
    // as having come back at once.
    kick(wrCastleLeft_, -1);
  } else if (cnm_->getSpeed().x > 0 && cnm_->getMaxX() - kMuzzleLength > castleRight_->getMinX()) {
    cnmKicked_ = true;
    kick(wrCastleRight_, 1);
  } else if (girlCnm_ && !cnmMetGirl_ && girlCnm_->getMaxX() > cnm_->getMinX()) {
    cnmMetGirl_ = true;
    cnmInteraction();
  }
}

// Both stop, she talks, and the beast changes its face. It turns and walks off 0.8 seconds later,
// while she stays where she is.
void Stage3_6Layer::cnmInteraction() {
  girlCnm_->setSpeed({});
  cnm_->setSpeed({});
  playEffect("Audio_fishmen_ao.mp3");
  const Action turnRound = call([this] {
    cnm_->setScaleX(-1);
    cnm_->setSpeed({3, 0});
  });
  girlCnm_->run(sequence(delay(0.3f), repeat(animation(numbered("Cnm_girl_talk_%d.png", 1, 2), 0.25f), 2),
                         showPicture("Cnm_girl.png"), call([this] { showCnmSmitten(); }), delay(0.8f),
                         turnRound));
}

/// This picture is of the grown beast. A small one grows into it from its nose and its hooves.
void Stage3_6Layer::showCnmSmitten() {
  // Read before the picture changes, because the new size would move the corner.
  const Vec2 corner = cnm_->getOrigin();
  cnm_->setPicture("Cnm_cute.png");
  if (cnmGrown_) return;
  cnm_->setLeftBottomPostion(corner);
  // The bigger picture needs a new body. Speed 0 keeps the beast standing until it turns round.
  setBeastWalking(cnm_, 0);
}

void Stage3_6Layer::kick(WarriorCastle* target, float direction) {
  cnm_->setSpeed({});
  // From here on actions move the node, and the body must not pull it back.
  cnm_->nodeFollowsBody = false;
  playEffect("Audio_en.mp3");
  // The beast draws back 40 and lunges 60, which ends 20 closer to the castle. `direction` is -1
  // for the hero's castle on the left and 1 for the king's.
  cnm_->run(sequence(delay(0.2f), moveBy(0.4f, {-40 * direction, 0}), moveBy(0.3f, {60 * direction, 0}),
                     sound("Audio_hit_4.mp3"), call([target] { target->dead(); })));
}

}  // namespace game
