// The platform stage's frame: input, queues, camera and bullets. Its map, its contacts and its goal have
// files of their own.

#include "game/stage/PlatformStageLayer.h"

#include <algorithm>

#include "game/objects/PhysicsWorld.h"
#include "game/services/AudioManager.h"
#include "game/stage/ContactListeners.h"
#include "game/stage/PlatformStageScene.h"

namespace game {
namespace {

constexpr Vec2 kGravity{0, -45};
constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 1;
constexpr float kFatalDepth = -200;
/// Down here a fallen tile is of no use to anyone, and a floor of them in free fall is dear to simulate.
constexpr float kLostTileDepth = 2 * kFatalDepth;
constexpr float kFarAway = 1000;
// Pixels per axis in one frame, whatever dt is: a target 100 px away is reached on the eighth
// frame.
constexpr float kCameraStep = 13;
constexpr float kFireInterval = 0.3f;
constexpr float kBulletSpeed = 14;

float approach(float from, float to) {
  return std::clamp(to, from - kCameraStep, from + kCameraStep);
}

/// The offset along one axis. Not `std::clamp`: the bounds cross when the screen is longer than the area.
float viewOffset(float target, float low, float high, float screen) {
  // With an area from 0 to 2000 and a screen of 800, a target at 100 is raised to 400 and gives 0,
  // one at 1000 gives -600, and one at 1900 is cut to 1600 and gives -1200. An area that ends at
  // 600 gives 400 - 200 = 200, so its right edge meets the screen's.
  const float raised = std::trunc(std::max(target, low + screen / 2));
  // On a screen of odd width, half a pixel of nothing would show beside the map.
  return std::floor(screen / 2) - std::trunc(std::min(raised, high - screen / 2));
}

}  // namespace

PlatformStageLayer::PlatformStageLayer() = default;

// Defined here because the header only declares ContactListenerManager, and a unique_ptr needs the
// complete type to delete it.
PlatformStageLayer::~PlatformStageLayer() = default;

bool PlatformStageLayer::init() {
  if (!BaseStageLayer::init()) return false;
  // The world comes before the map, because building the ground puts bodies into it.
  initWorld();
  return initStaticMap();
}

void PlatformStageLayer::initWorld() {
  world_ = std::make_unique<PhysicsWorld>(kGravity);
  initListener();
}

void PlatformStageLayer::initPlayer() {
  player_ = getNewPlayer();
  // A point from setBeginPoint wins over the virtual default. A checkpoint wins over both, as the
  // scene moves the hero once more after this.
  player_->setLeftBottomPostion(beginPoint_.value_or(getPlayerInitLeftBottomPostion()));
  player_->createPlayerBox2dObjectWithPolyShape(getWorld());
  map_->addChild(player_, 20);
}

PlatformStageScene* PlatformStageLayer::getParentPlatformStageScene() const {
  return dynamic_cast<PlatformStageScene*>(getParentScene());
}

DPadLayer* PlatformStageLayer::getDPadLayer() const {
  return getParentPlatformStageScene()->getDPadLayer();
}

OptionLayer* PlatformStageLayer::getOptionLayer() const {
  return getParentScene()->getOptionLayer();
}

// The frame.

void PlatformStageLayer::update(float dt) {
  BaseStageLayer::update(dt);
  if (needStopUpdate()) return;
  // Queued work runs on either side of the step. A job queued by a contact hook during the step
  // runs in the next frame, while a removal queued there is taken up by doRemoveJobs in this one.
  checkIfNeedFire();
  checkNeedDestroyProp();
  doCachedJobs();
  setViewPointCenter();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  if (player_) updatePlayer(dt);
  updateProps(dt);
  doRemoveJobs();
  updateStage(dt);
}

void PlatformStageLayer::updatePlayer(float dt) {
  player_->updateManually(dt);
  player_->updatePostion(dt);
  if (player_->y() >= kFatalDepth) return;
  // fallReported_ lets the event through once, though the hero may stay down here for many frames.
  // gotoFail is called on each of them and leaves it to endAttempt to refuse.
  if (!std::exchange(fallReported_, true)) playerDropBelowZeroLineEvent();
  gotoFail(Cry::No, Boo::Yes);
}

void PlatformStageLayer::updateProps(float dt) {
  for (GameObject* object : synced_) object->updatePostion(dt);
  updateFallingTiles();
}

void PlatformStageLayer::updateFallingTiles() {
  for (const auto& [body, tile] : fallingTiles_) {
    tile->setPosition(toPixels(body->GetPosition()) - tiles(0.5f, 0.5f));
    if (tile->y() < kLostTileDepth) body->SetEnabled(false);
  }
  std::erase_if(fallingTiles_, [](const FallingTile& falling) { return !falling.body->IsEnabled(); });
}

void PlatformStageLayer::directTouchStateUpdate(eDirection direction) {
  if (player_) player_->directionInput = direction;
}

void PlatformStageLayer::funcTouchStateUpdate(eFuncType type, eFuncState state) {
  if (!player_) return;
  const bool held = state == eFuncState::Pressed;
  if (type == eFuncType::Jump) player_->jumpInput = held;
  if (type == eFuncType::Fire) player_->fireInput = held;
  if (type == eFuncType::Fly) player_->flyInput = held;
}

void PlatformStageLayer::gotoFail(Cry cry, Boo boo) {
  if (!endAttempt()) return;
  if (player_) player_->dead(cry);
  beforeFail();
  if (boo == Boo::Yes) playEffect("Audio_boos.mp3");
  scheduleFailScreen(cry == Cry::Yes ? 2.7f : 1.5f);
}

// Queues.

void PlatformStageLayer::doJob(std::function<void()> function, float delay) {
  jobQueue_.push_back({std::move(function), delay});
}

void PlatformStageLayer::doCachedJobs() {
  // The queue is swapped for an empty one first, so a job may call doJob without disturbing the
  // loop. The delay counts from here and not from the call of doJob.
  for (Job& job : std::exchange(jobQueue_, {})) runAfter(job.delay, std::move(job.function));
}

void PlatformStageLayer::remove(GameObject* object, float delay) {
  // The first delay asked for stands while the entry waits. Once doRemoveJobs has emptied the
  // queue, the same object can be queued again.
  const auto isQueued = [object](const Removal& removal) { return removal.object == object; };
  if (object && std::ranges::none_of(removalQueue_, isQueued)) removalQueue_.push_back({object, delay});
}

void PlatformStageLayer::doRemoveJobs() {
  for (const Removal& removal : std::exchange(removalQueue_, {})) {
    // The captured Ref keeps the object alive until its delay is over.
    runAfter(removal.delay, [this, object = removal.object] { doRemoveInnerJob(object); });
  }
}

void PlatformStageLayer::doRemoveInnerJob(GameObject* object) {
  object->destroy();
  // This shifts synced_, so it must not run inside a loop over it. remove only queues, which is
  // why checkNeedDestroyProp may call it from one.
  std::erase(synced_, object);
}

// Without a delay the function runs inside this call, so broken then makes its chips' bodies at
// once: a contact hook has to reach it through doJob.
void PlatformStageLayer::runAfter(float delay, std::function<void()> function) {
  delay > 0 ? delayRun(delay, std::move(function)) : function();
}

void PlatformStageLayer::applyUpdate(GameObject* object) {
  if (object && std::ranges::find(synced_, object, &Ref<GameObject>::get) == synced_.end())
    synced_.emplace_back(object);
}

void PlatformStageLayer::addChild(GameObject* object, int z, bool sync) {
  addChild(object, z);
  if (sync) applyUpdate(object);
}

void PlatformStageLayer::checkNeedDestroyProp() {
  // For a map of 2000 × 600 this is -1000 to 3000 across and -1000 to 1200 up.
  const Rect vicinity{-kFarAway, -kFarAway, map_->width() + 2 * kFarAway, 2 * map_->height() + kFarAway};
  for (GameObject* object : synced_) {
    if (!vicinity.contains(object->position())) remove(object);
  }
}

void PlatformStageLayer::broken(GameObject* object, float delay, Node* parent, int z) {
  if (!object) return;
  remove(object, delay);
  // Parent and z are settled now, the position only when the delay is over, so the chips start
  // where the object is by then. A z of 0 stands for the object's own.
  runAfter(delay, [this, object = Ref(object), parent = Ref(parent ? parent : object->parent()),
                   z = z != 0 ? z : object->z()] { playBrokenEffect(parent, object->position(), z); });
}

void PlatformStageLayer::playBrokenEffect(Node* parent, Vec2 point, int z) {
  playEffect("Audio_brick_broken.mp3");
  for (const Vec2 speed : {Vec2{-3, 8}, Vec2{4, 8}, Vec2{-4, 2}, Vec2{5, 2.5f}}) {
    auto* chip = GameObject::create("BrickChip.png", parent, z);
    chip->setType(ObjectType::Debris);
    chip->setPosition(point + Vec2{-12, 12});
    chip->createBox2dObjectWithPolyShape(getWorld());
    chip->setBodyType(BodyType::Dynamic);
    chip->setSpeed(speed);
    applyUpdate(chip);
  }
}

// Camera.

void PlatformStageLayer::setViewPointCenter() {
  if (!player_) return;
  const Vec2 target = calculateViewPoint(player_.get());
  paraRoot_->setPosition({approach(paraRoot_->x(), target.x), approach(paraRoot_->y(), target.y)});
}

Vec2 PlatformStageLayer::calculateViewPoint(const Node* node) {
  return calculateViewPoint(node ? node->position() : player_->position());
}

Vec2 PlatformStageLayer::calculateViewPoint(Vec2 point) {
  // A narrow map is treated as if it were as wide as the screen, which keeps its left edge at the
  // screen's left. The height is not stretched, so a low map keeps its top edge instead.
  return viewPointWithin({0, 0, std::max(map_->width(), visibleSize().width), map_->height()}, point);
}

Vec2 PlatformStageLayer::viewPointWithin(Rect area, Vec2 point) {
  const Size screen = visibleSize();
  return {viewOffset(point.x, area.left(), area.right(), screen.width),
          viewOffset(point.y, area.bottom(), area.top(), screen.height)};
}

// Bullets.

void PlatformStageLayer::checkIfNeedFire() {
  if (!player_ || !player_->fireInput || stageClock() <= lastFireTime_ + kFireInterval) return;
  // Set even if doFire then refuses. The field starts at -1, so the first shot needs no wait;
  // after one at 2.0 the next comes once the clock is past 2.3.
  lastFireTime_ = stageClock();
  doFire();
}

void PlatformStageLayer::doFire() {
  if (hasEnded() || player_->isFrozen) return;
  const Ref bullet = addBullet(player_->position(), player_->scaleX() < 0 ? -kBulletSpeed : kBulletSpeed, 30);
  addCalcTimeJob(bulletLife_, [this, bullet] { remove(bullet); });
  playEffect("Audio_lazer.mp3");
}

GameObject* PlatformStageLayer::addBullet(Vec2 position, float speedX, int z) {
  auto* bullet = GameObject::create("RoundBullet.png", map_, z);
  bullet->setPosition(position);
  bullet->createBox2dObjectWithPolyShape(getWorld());
  bullet->setBodyType(BodyType::Kinematic);
  bullet->setSensor(true);
  bullet->setSpeed({speedX, 0});
  applyUpdate(bullet);
  // The bullet is captured as a plain pointer, because a Ref in its own callback would keep it
  // alive for good. The job runs after the step, so it takes Refs and a detached contact.
  bullet->onObjectBeginContact = [this, bullet](Sprite* other, const Contact& contact) {
    doJob([this, bullet = Ref(bullet), other = Ref(other), contact = contact.detached()] {
      bulletWithObjectBeginContactCallback(bullet, other, contact);
    });
  };
  return bullet;
}

}  // namespace game
