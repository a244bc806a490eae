/*
 * Runs a walk to the right, where a gun lies, and the way back. Going out, the hero sets off
 * slimes that arm the missiles and open the first pit, and a knocked brick releases a bomb slime
 * that copies his speed and can blow up the first stick. Taking the gun brings new slimes, a
 * second pit and the breaking of roof bricks. Several contact handlers leave their work to
 * doJob(), and flags such as bombActive_ and kingShot_ decide which touches still count. The
 * hero's position at the start decides part of what is built.
 */
#include "game/stages/chapter2/Stage2_5.h"

#include <array>

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Pickups.h"
#include "game/stages/common/Props.h"
#include "game/widgets/Effects.h"

namespace game {
namespace {

struct Stage2_5SceneRegister {
  static Scene* newInstance() { return Stage2_5Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage2_5Scene", newInstance};
};

constexpr float kFloor = 120;
/// In tiles, from the left.
constexpr std::array<float, 5> kPipeTops{9, 10, 11, 13, 15};
constexpr int kLastPipe = 4;
/// The sides of the rock that the king stands on.
constexpr float kRockLeft = 1032;
constexpr float kRockRight = 1272;
constexpr Vec2 kStick2Pivot{1488, 216};
constexpr int kLastPitColumn = 86;

constexpr float pipeColumn(int index) {
  // Gives columns 10, 14, 18, 22 and 26, which addPipeSlimes() matches by starting at 14 and
  // stepping by four.
  return 10 + 4 * static_cast<float>(index);
}

void setOff(const std::vector<Slime*>& slimes, float speed) {
  for (Slime* slime : slimes) {
    // A dead slime may still be fading out, and must not laugh or walk off.
    if (slime->isDead) continue;
    slime->setPicture("Slime_laugh.png");
    slime->setSpeed({speed, 0});
  }
}

}  // namespace

void Stage2_5Layer::initStageWithPhysics() {
  addSaveSensorT(33, {38, 20});
  addSaveSensorT({54, 5, 1, 4}, {55, 5});
  addSaveSensorT({62, 15, 1, 10}, {62, 15});
  addPipes();
  addPipeSlimes();
  addGrassTrap();
  addKing();
  addStick1();
  addSwitch();
  // A hero who starts beyond the rock, say at column 55 or 1320, gets no such slime. badSlime_
  // then stays null, which the comparison in the stick's handler allows for.
  if (hero()->x() < kRockRight) addBadSlime();
  addStick2();
  addGun();
}

void Stage2_5Layer::updateStage(float /*dt*/) {
  // bombActive_ means that syncSlime_ exists and has its body. Before the release and after the
  // blast the pointer is null.
  if (!bombActive_) return;
  syncSlime_->setScaleX(-hero()->scaleX());
  // Once the hero is past the rock's left side, the slime is no longer steered.
  if (hero()->x() < kRockLeft) syncSlime_->setSpeedX(hero()->getSpeed().x);
}

// The pipes.

void Stage2_5Layer::addPipes() {
  const TileLayer* ground = getPlatformTiles();
  const int behindGround = ground ? ground->z() - 1 : 0;
  for (int i = 0; i <= kLastPipe; ++i) {
    auto* pipe = GameObject::create("Pipe_240.png", getMap(), behindGround);
    pipe->setLeftTopPostion(tiles(pipeColumn(i), kPipeTops[i]));
    giveBody(pipe,
             {.shape = Shape::Edges, .size = {pipe->width(), pipe->height() - (i == kLastPipe ? 0 : 2)}});
    pipe->onPlayerBeginContact = [this, i](const Contact& contact) { pipeInContact(contact, i); };
    auto* warning = GameObject::create("Danger.png", pipe, 1);
    warning->setScale(0.6f);
    warning->setPosition({pipe->width() / 2, pipe->height() - 24});
  }
}

/// The lower pipes teach the hero to jump at once. The last one punishes that.
void Stage2_5Layer::pipeInContact(const Contact& contact, int index) {
  if (!missilesArmed_ || !contact.isFromAbove() || hasEnded()) return;
  playEffect("Audio_missile.mp3");
  // Each landing fires two missiles. On pipe 1 they go up from row 9.5 at columns 14 and 16. On
  // pipe 4 they come down from row 24 at columns 26 and 28, nine rows above its top.
  for (const float column : {pipeColumn(index), pipeColumn(index) + 2}) {
    if (index == kLastPipe) {
      lauchMissileWithLeftTopT(column, 24, Heading::Down);
    } else {
      lauchMissileWithLeftTopT(column, kPipeTops[index] - 0.5f, Heading::Up);
    }
  }
}

void Stage2_5Layer::lauchMissileWithLeftTopT(float x, float y, Heading heading) {
  const bool up = heading == Heading::Up;
  auto* missile = GameObject::create("Missile_v_2.png", getMap(), up ? -1 : kPropZ);
  missile->setLeftTopPostion(tiles(x, y));
  // A kinematic sensor ignores gravity and is stopped by nothing, so the missile keeps its speed
  // through pipes and ground.
  giveBody(missile, {.type = BodyType::Kinematic, .sensor = true, .speed = {0, up ? 4 : -2.5f}});
  if (!up) missile->setScaleY(-1);
  makeDeadly(missile, [missile] { missile->setPicture("Missile_v_1.png"); });
}

/// Two slimes on each step of a staircase. They pass through each other, and walk off the map.
std::vector<Slime*> Stage2_5Layer::addSlimePairs(float firstColumn, std::initializer_list<int> rows) {
  std::vector<Slime*> slimes;
  float column = firstColumn;
  for (const int row : rows) {
    // The order matters to the callers: back() is the right-hand slime of the last step. It comes
    // last when the slimes walk left and leads when they walk right.
    for (const float x : {column, column + 1.9f}) slimes.push_back(addSlime(tiles(x, row)));
    column += 4;
  }
  for (Slime* slime : slimes) {
    onHeroTouch(slime, [this, slime] {
      // A slime that was shot stays for a moment while it fades, but no longer kills.
      if (!hasEnded() && !slime->isDead) killHero();
    });
    letThrough(slime, [this](Sprite* other) {
      return typeOf(other) == ObjectType::Slime || other == getLeftBound() || other == getRightBound();
    });
  }
  return slimes;
}

void Stage2_5Layer::addPipeSlimes() {
  const std::vector<Slime*> slimes = addSlimePairs(14, {10, 11, 13, 15});
  slimes.back()->onObjectBeginContact = [this](Sprite* other, const Contact&) {
    // Only the rearmost slime carries this handler, and only ground whose y is below 120 counts,
    // so the steps on its way down do not arm the missiles early.
    if (missilesArmed_ || hasEnded() || typeOf(other) != ObjectType::Ground || other->y() >= kFloor) return;
    missilesArmed_ = true;
    // Box2D's world is locked during a contact callback, so the floor is changed in a job.
    doJob([this] { beginGroundFall(); });
  };
  addTrigger(tiles(11, 10, 1, 10), [slimes] {
    playEffect("Audio_fishmen_ao.mp3");
    setOff(slimes, -3);
  });
}

void Stage2_5Layer::beginGroundFall() {
  collapseFloor(8);
  // The brick is added only when the hero is on the ground left of the pit, between columns 0 and
  // 7.9.
  addTrigger(tiles(0, 5, 7.9f, 0.2f), [this] { addHiddenBrick({168, 216}, Shape::Box); });
}

void Stage2_5Layer::collapseFloor(int firstColumn) {
  playEffect("Audio_brick_broken.mp3");
  openPit(firstColumn, firstColumn + 1);
}

void Stage2_5Layer::addGrassTrap() {
  addProp("Grass_4.png", {1026, 359});
  addTrigger(tiles(43.02f, 15, 6.75f, 0.2f), [this] {
    raiseSaws(tiles(43.1f, 15), 6);
    killHero();
    reportAchievement("Think");
  });
}

// The first stick.

std::vector<UnknownBrick*> Stage2_5Layer::addBrickRow(Vec2 corner) {
  // Five bricks, two tiles apart, returned from left to right. Callers pick theirs by position.
  std::vector<UnknownBrick*> row(5);
  for (UnknownBrick*& brick : row) {
    brick = addQuestionBrick(corner, Shape::Edges);
    corner.x += tiles(2);
  }
  return row;
}

void Stage2_5Layer::addStick1() {
  stick1_ = RotatingStick::add(*this, {816, 216}, toRadians(70));
  stick1_->onObjectBeginContact = [this](Sprite* other, const Contact&) {
    // bombInvoke() removes the very stick whose handler is running, so it has to wait.
    // killBadSlime() only starts actions here and removes the slime later.
    if (isLiveBomb(other)) doJob([this] { bombInvoke(); });
    if (other == badSlime_ && !badSlime_->isDead) killBadSlime();
  };
  addBrickRow({720, 312});
  // The last of the row, at 792 + 4 * 48 = 984.
  UnknownBrick* bombBrick = addBrickRow({792, 192}).back();
  bombBrick->onKnock = [this, bombBrick] { releaseBombSlime(bombBrick); };
}

void Stage2_5Layer::addSwitch() {
  Lever* lever = Lever::add(*this, {792, 240}, kPropZ - 2);
  lever->onObjectBeginContact = [this, lever](Sprite* other, const Contact&) {
    if (!isHero(other) && !isLiveBomb(other)) return;
    doJob([this, lever] {
      const bool reversed = lever->toggle();
      // The lever outlives the stick, which is null after the blast.
      if (stick1_) stick1_->setSpin(reversed ? -kQuarterTurn : kQuarterTurn);
    });
  };
}

void Stage2_5Layer::releaseBombSlime(const GameObject* brick) {
  syncSlime_ = Slime::create();
  syncSlime_->setPicture("Slime_tear.png");
  syncSlime_->setScaleX(-hero()->scaleX());
  auto* bomb = GameObject::create("PromptLayer_bomb_1.png", syncSlime_, 1);
  bomb->setPosition({31, 44});
  bomb->run(loopAnimation(numbered("PromptLayer_bomb_%d.png", 1, 3), 0.1f));
  // The slime gets its body only when it is out of the brick. Raising the flag earlier would let
  // updateStage() steer a slime that has none.
  const auto risen = [this] {
    syncSlime_->createBox2dObjectWithPolyShape(getWorld());
    applyUpdate(syncSlime_);
    bombActive_ = true;
  };
  riseFromBrick(syncSlime_, brick, 0.5f, risen, -3);
}

bool Stage2_5Layer::isLiveBomb(const Sprite* object) const {
  return bombActive_ && object == syncSlime_;
}

void Stage2_5Layer::bombInvoke() {
  // Several touches may queue several jobs. The first clears the flag, and the rest find nothing
  // to do.
  if (!std::exchange(bombActive_, false)) return;
  playEffect("Audio_bomb.mp3");
  explode(getMap(), syncSlime_->position(), 20);
  remove(std::exchange(syncSlime_, nullptr));
  remove(std::exchange(stick1_, nullptr));
}

void Stage2_5Layer::addBadSlime() {
  Slime* slime = badSlime_ = addSlime({1224, kFloor}, kPropZ, {34, 38});
  makeDeadly(slime, [slime] {
    slime->setSpeed({});
    slime->laugh();
  });
  addTrigger(tiles(47, 5, 1, 5), [this] {
    // The slime may be gone by now, and setOff() reads through every pointer it is given.
    if (!badSlime_) return;
    playEffect("Audio_en.mp3");
    setOff({badSlime_}, -5);
  });
}

void Stage2_5Layer::killBadSlime() {
  playEffect("Audio_sting.mp3");
  // Marked first, so that another touch of the stick during the fade does not start this again.
  // The member is emptied when the slime is removed.
  badSlime_->isDead = true;
  badSlime_->nodeFollowsBody = false;
  badSlime_->setPicture("Slime_tear.png");
  badSlime_->run(
      sequence(shudder(6, 0.15f), fadeOut(1), call([this] { remove(std::exchange(badSlime_, nullptr)); })));
}

// The second stick.

void Stage2_5Layer::addStick2() {
  stick2_ = RotatingStick::add(*this, kStick2Pivot, kQuarterTurn);
  addQuestionMark({1488, 144}, 0, kPropZ, [this] { changeStick2(); });
  const std::vector<UnknownBrick*> roof = addBrickRow({1344, 312});
  // The last three stand at 1440, 1488 and 1536, around the pivot's x of 1488.
  starBricks_.assign(roof.end() - 3, roof.end());
  makeClimbing(addBrickRow({kRockRight, 192}).front());
}

void Stage2_5Layer::changeStick2() {
  // The new arms share the spin and start 60 degrees apart from the present angle. With the stick
  // at 30 degrees they come at 90, 150, 210, 270 and 330, which makes a wheel of six.
  for (int arm = 1; arm < 6; ++arm)
    RotatingStick::add(*this, kStick2Pivot, stick2_->spin(), stick2_->angle() + arm * kPi / 3);
}

void Stage2_5Layer::makeClimbing(UnknownBrick* brick) {
  brick->onKnock = [this, brick] { unEmoji_ = giveBrickFace(brick); };
  onHeroTouch(brick, [this, brick] {
    // The first touch is free, and each later one lifts the brick by a tile. After the eighth it
    // is seven tiles up; the ninth lifts it once more and breaks it.
    if (++climbCount_ >= 2) climb(brick);
    if (climbCount_ == 9) broken(brick);
  });
}

void Stage2_5Layer::climb(UnknownBrick* brick) {
  brick->moveWithBody(brick->position() + tiles(0, 1));
  // The face exists only after a knock, but the brick also climbs when it is merely touched.
  if (unEmoji_) wince(unEmoji_, 0.15f);
}

// The gun, and the way back.

void Stage2_5Layer::addGun() {
  setBulletLife(0.7f);
  GameObject* gun = addProp("Gun.png", {2112, 122.4f});
  gun->setScaleX(-1);
  offerGun(*this, gun, [this] {
    showLastSlimes();
    // Added only once the gun is taken, so crossing column 65 on the way there does nothing.
    addTrigger(tiles(65, 15, 1, 20), [this] { breakStarBricks(); });
  });
}

void Stage2_5Layer::showLastSlimes() {
  playEffect("Audio_shit_show.mp3");
  const std::vector<Slime*> slimes = addSlimePairs(70, {13, 11, 10});
  for (Slime* slime : slimes) {
    slime->setScaleX(-1);
    fadeInFromNothing(slime, 1);
  }
  addCalcTimeJob(2, [slimes] { setOff(slimes, 3); });
  // The leader is checked on every update. When its right edge passes column 86, or 2064, the
  // floor goes. If it is shot and removed before that, the check goes with it.
  slimes.back()->setUpdateFunc([this, leader = slimes.back()](float /*dt*/) {
    if (leader->getMaxX() > tiles(kLastPitColumn)) lastGroundFall();
  });
}

void Stage2_5Layer::lastGroundFall() {
  // The leader's update keeps calling this once it is past the line, but the pit opens once.
  if (!std::exchange(lastFallDone_, true)) collapseFloor(kLastPitColumn);
}

void Stage2_5Layer::breakStarBricks() {
  for (GameObject* brick : starBricks_) broken(brick);
  playEffect("Audio_ao.mp3");
  stick2_->setSpin(2 * kPi);
}

void Stage2_5Layer::addKing() {
  addStandardFinalShitKingT(49.5f, 15);
  // A hero who starts here is already past the trigger at column 53, or 1272, so the king begins
  // at once.
  if (hero()->x() > kRockRight) {
    makeShitKingWaveSword();
  } else {
    addTrigger(tiles(53, 5, 1, 4), [this] { makeShitKingWaveSword(); });
  }
}

void Stage2_5Layer::makeShitKingWaveSword() {
  getShitKing()->setScaleX(-1);
  waveSword(*this, getShitKing(), BodyType::Dynamic, false);
}

void Stage2_5Layer::shitKingWithPlayerBeginContact(const Contact& /*contact*/) {
  // Until the king is shot, touching him from the right kills. From the left it does not.
  if (!kingShot_ && hero()->x() > getShitKing()->x()) killHero();
}

void Stage2_5Layer::bulletWithObjectBeginContactCallback(GameObject* bullet, Sprite* other, const Contact&) {
  // Bullets are not used up by slimes that are already dead.
  if (auto* slime = dynamic_cast<Slime*>(other); slime && !slime->isDead) {
    remove(bullet);
    shootSlime(slime);
  } else if (other == getShitKing() && !kingShot_) {
    remove(bullet);
    shootKing();
  }
}

void Stage2_5Layer::shootSlime(Slime* slime) {
  // Cleared at once, so that updateStage(), the stick and the lever leave the fading slime alone.
  if (slime == syncSlime_) bombActive_ = false;
  slime->isDead = true;
  slime->setPicture("Slime_tear.png");
  slime->run(sequence(fadeOut(0.5f), call([this, slime] { remove(slime); })));
  playEffect("Audio_slime_hurt.mp3");
}

void Stage2_5Layer::shootKing() {
  // Set first: from here on the king's touch no longer kills, and further bullets pass him by. His
  // running actions are stopped before the fall begins.
  kingShot_ = true;
  if (!hero()->isDead) freezePlayer();
  playEffect("Audio_sting.mp3");
  getShitKing()->stopAllActions();
  shitKingFall();
}

}  // namespace game
