/*
 * Builds the desert and the two actors, and plays their set pieces for the code that runs the
 * duel. Scenery and bodies go through `addPiece`, which records how far each shifts when the
 * camera rises; the letterbox and talk boxes do not, so they stay where they are put. Hands and
 * trails are children of a body and move with it. `init` has to run first, since the other methods
 * use the actors it makes, and the longer scenes take an action to run as their last step.
 */
#include "game/frontend/prologue/DuelSet.h"

#include "game/stages/common/Cinema.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

constexpr float kLetterboxHeight = 103;
/// How far the wings and the ring of a rebirth rise.
constexpr Vec2 kAscent{0, 100};
/// Below this width a taunt is pushed down, clear of the restart button.
constexpr float kNarrowScreen = 700;

GameObject* addPart(GameObject* body, std::string_view file, int z) {
  auto* part = GameObject::create(file, body, z);
  part->setPosition(body->getCenter());
  return part;
}

}  // namespace

bool DuelSet::init() {
  addLetterbox();
  addLandscape(addHorizon());
  hero_ = addActor("PrologueDual_hero", 150, "_muffler_%d.png", 6, 0.15f);
  monster_ = addActor("PrologueDual_monster", width() - 160, "_smoke_%d.png", 3, 0.3f);
  addTalkBox(Side::Hero, hero_.talkBox = TalkBox::createLeft(CinemaDialog::kDots));
  addTalkBox(Side::Monster, monster_.talkBox = TalkBox::createRight(CinemaDialog::kDots));
  return true;
}

GameObject* DuelSet::addPiece(std::string_view file, int z, float rise) {
  auto* piece = GameObject::create(file, this, z);
  parallax_.push_back({piece, rise});
  return piece;
}

void DuelSet::addLetterbox() {
  const Size size{width(), height() / 2 + 2};
  // Each bar is over half the screen high, but shows only 103 of it. On a set 640 high the bars
  // are 322 high and stand at y 537 and -219, so the lower one ends at 103 and the rest lies off
  // the screen.
  for (const float y : {height() - kLetterboxHeight, kLetterboxHeight - size.height}) {
    auto* bar = ColorLayer::create(kBlack, size);
    bar->setY(y);
    addChild(bar, kLetterboxZ);
  }
}

/// Returns the height of the skyline.
float DuelSet::addHorizon() {
  // The rises give depth: the far strip sinks by 10 while the nearer ones climb by 15 and 30.
  GameObject* strips[] = {addPiece("PrologueDual_hor_1.png", 20, -10),
                          addPiece("PrologueDual_hor_2.png", 21, 15),
                          addPiece("PrologueDual_hor_3.png", 22, 30)};
  for (GameObject* strip : strips) strip->setPosition({width() / 2, strip->height() / 2});
  return strips[0]->getMaxY();
}

void DuelSet::addLandscape(float horizon) {
  GameObject* hill = addPiece("PrologueDual_hill.png", 15, -50);
  // The hill's foot starts 20 below the skyline, behind the strips. It sinks 40 more than the
  // skyline when the camera rises, so the foot stays covered.
  hill->setPosition({width() / 2 - 238, horizon - 20 + hill->height() / 2});
  addPiece("PrologueDual_cactus_1.png", 60, 46)->setRightBottomPostion({width(), 56});
  // Its rise matches that of the first strip, so it stays rooted on the skyline.
  addPiece("PrologueDual_cactus_2.png", 18, -10)->setLeftBottomPostion({20, horizon - 14});

  const Vec2 sun{width() / 2 + 147, horizon + 20};
  addPiece("PrologueDual_sun.png", 3, -20)->setPosition(sun);
  GameObject* cloud = addPiece("PrologueDual_cloud.png", 5, -20);
  cloud->setPosition(sun - Vec2{18, 12});
  // The two moves cancel out, so the cloud swings between 18 left of the sun and 1 right of it
  // without wandering off.
  cloud->run(forever(sequence(moveBy(10, {19, 0}), moveBy(10, {-19, 0}))));
}

DuelSet::Actor DuelSet::addActor(const std::string& name, float x, const std::string& trail, int frames,
                                 float frameTime) {
  const std::vector<std::string> trailFrames = numbered(name + trail, 1, frames);
  Actor actor;
  actor.body = addPiece(name + ".png", kActorZ, 45);
  actor.body->setPosition({x, 168});
  actor.hand = addPart(actor.body, name + "_hand.png", -1);
  actor.hand->setVisible(false);
  actor.trail = addPart(actor.body, trailFrames.front(), 0);
  actor.trail->run(loopAnimation(trailFrames, frameTime));
  return actor;
}

void DuelSet::addTalkBox(Side side, TalkBox* box) {
  box->setVisible(false);
  addChild(box, kSpeechZ);
  placeTalkBox(side);
}

void DuelSet::placeTalkBox(Side side) {
  // The offset leans towards the middle of the screen: +26 for the hero, -26 for the monster. The
  // box is no child of the body, so it must be placed again once the body has moved for good.
  talkBox(side)->setPosition(actor(side).body->position() + Vec2{-26 * outwards(side), 39});
}

void DuelSet::raiseCamera() {
  for (const Parallax& piece : parallax_) piece.node->run(moveBy(2, {0, piece.rise}));
}

void DuelSet::knockBack(Side victim, Action then) {
  // The blow pushes outwards, -15 for the hero and +15 for the monster, and is then taken back in
  // full, so repeated hits do not shift the body. `then` runs 1.2 seconds after the start.
  const Vec2 blow{15 * outwards(victim), 0};
  actor(victim).body->run(sequence(moveBy(0.2f, blow), moveBy(0.2f, -blow), delay(0.8f), std::move(then)));
}

void DuelSet::fellMonster(Action then) {
  monster_.trail->setVisible(false);
  showHand(Side::Monster, false);
  monster()->run(sequence(animation(numbered("PrologueDual_monster_%d.png", 2, 3), 1), std::move(then)));
  // The rising camera lifts the hero's body but not his box, so the box is brought back to him
  // here.
  placeTalkBox(Side::Hero);
}

void DuelSet::fellHero(Action then) {
  hero_.trail->setVisible(false);
  showHand(Side::Hero, false);
  hero()->run(sequence(animation(numbered("PrologueDual_hero_fall_%d.png", 1, 2), 1), std::move(then)));
}

void DuelSet::taunt(std::string_view text) {
  TalkBox* box = monster_.talkBox;
  box->getContentLabel()->setAutoLoop(false);
  box->getContentLabel()->setIgnoreEnZh(false);
  // Only y is set afresh, because the camera lifts the monster straight up; x still holds from
  // `placeTalkBox`.
  box->setY(monster()->y() + 37);
  box->setContent(text);
  box->needManualBalanceY = width() < kNarrowScreen;
  box->manualBalanceMaxY = height() - 138;
  box->show(0.25f, false, true);
  box->setVisible(true);
}

void DuelSet::heroReborn(Action then) {
  auto* beam = GameObject::create("PrologueDual_reborn_shadow.png", this, kBeamZ);
  beam->setAnchor({0.286f, 0.5f});
  beam->setPosition({hero()->x() + 10, height() / 2});
  beam->setOpacity(200);
  // Lifts the hero from 50 to 71, in front of the beam at 70. `backToEarth` must undo this, or he
  // would go on standing before things that belong in front of him.
  hero()->setZ(kRebirthZ);

  for (const float direction : {1.f, -1.f}) releaseWing(beam->x(), direction);
  auto* ring = GameObject::create("PrologueDual_reborn_ring.png", this, kRebirthZ);
  ring->setPosition({beam->x(), 230});
  ring->run(driftAway(2, kAscent));

  const Action getUp =
      animation({"PrologueDual_hero_fall_2.png", "PrologueDual_hero_fall_1.png", "PrologueDual_hero.png"}, 1);
  // The set owns the beam as its child, so the bare pointer holds until this call removes it. The
  // hero's depth and muffler are back before `then` runs.
  const Action backToEarth = call([this, beam] {
    hero_.trail->setVisible(true);
    hero()->setZ(kActorZ);
    beam->removeFromParent();
  });
  hero()->run(sequence(getUp, backToEarth, std::move(then)));
}

void DuelSet::releaseWing(float x, float direction) {
  auto* wing = GameObject::create("PrologueDual_reborn_wing.png", this, kRebirthZ);
  wing->setAnchor({0.283f, 0.44f});
  wing->setScaleX(direction);
  // `direction` mirrors the picture, the tilt and the beat together. The wing with 1 swings from
  // -20 to 20 degrees and back, the one with -1 from 20 to -20, each stroke in 0.3 seconds.
  wing->setRotation(-20 * direction);
  wing->setPosition({x + direction * wing->width() / 2, 210});
  wing->run(forever(sequence(rotateBy(0.3f, 40 * direction), rotateBy(0.3f, -40 * direction))));
  wing->run(driftAway(2, kAscent));
}

void DuelSet::walkHeroOff() {
  showHand(Side::Hero, false);
  // The step animation loops without end, so it runs beside the walk instead of in one sequence
  // with it.
  hero()->run(loopAnimation({"PrologueDual_hero.png", "PrologueDual_hero_walk_2.png"}, 0.7f));
  // Growing while he sinks makes him seem to come towards the viewer. A hero 100 high ends with y
  // at 40, partly behind the lower letterbox bar, which is drawn over the actors.
  hero()->run(together(moveTo(6, {hero()->x() + 70, 90 - hero()->height() / 2}), scaleBy(6, 1.8f)));
}

void DuelSet::openMonsterEyes() {
  // The eyes belong to the set and not to the body, so that their depth counts against the dusk at
  // 251 and the dark at 253: they shine over the one and are seen only where the other has a hole.
  auto* eyes = GameObject::create("PrologueDual_monster_eye.png", this, kEyesZ);
  eyes->setPosition(monster()->position());
  fadeInFromNothing(eyes, 1);
}

}  // namespace game
