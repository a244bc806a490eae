// What happens when the hero touches something.

#include "game/objects/Brick.h"
#include "game/objects/PhysicsWorld.h"
#include "game/objects/UnknownBrick.h"
#include "game/stage/ContactListeners.h"
#include "game/stage/PlatformStageLayer.h"
#include "game/util/Hook.h"

namespace game {
namespace {

bool isHitFromBelow(const Node* brick, const Contact& contact) {
  // Direction and place must both agree, so a touch higher up on the brick does not count as a hit
  // from below.
  return contact.isFromBelow() && contact.liesBelow(brick->y());
}

bool isKnock(const UnknownBrick* brick, const Contact& contact) {
  // For a brick that is upside down both tests are mirrored: the blow must come from above and not
  // lie below its y.
  if (brick->isUpsideDown()) return contact.isFromAbove() && !contact.liesBelow(brick->y());
  return isHitFromBelow(brick, contact);
}

}  // namespace

void PlatformStageLayer::initListener() {
  const auto route = [this](auto callback) {
    return [this, callback](GameObject* /*hero*/, Sprite* other, const Contact& contact) {
      // Anything that does not hear contacts, or is no game object, is dropped here, so the
      // callbacks can rely on `prop` not being null.
      GameObject* prop = hearsContacts(typeOf(other)) ? asGameObject(other) : nullptr;
      if (prop) (this->*callback)(prop, contact);
    };
  };
  auto* routing = TargetContactListener::create(ObjectType::Player);
  routing->onBegin = route(&PlatformStageLayer::playerWithPropsBeginContactCallback);
  routing->onPreSolve = route(&PlatformStageLayer::playerWithPropsPreSolveCallback);
  routing->onEnd = route(&PlatformStageLayer::playerWithPropsEndContactCallback);

  contactManager_ = std::make_unique<ContactListenerManager>();
  // The order of adding is the order of calling: the objects' own hooks come first, then the
  // hero's foot record, then the routing to this layer.
  contactManager_->addListener(CommonContactListener::create());
  contactManager_->addListener(PlayerWithPlatformContactListener::create());
  contactManager_->addListener(routing);
  contactManager_->addListener(SlimeWithPlatformContactListener::create());
  // The world keeps only a bare pointer, so contactManager_ must live for as long as the world may
  // step.
  world_->SetContactListener(contactManager_.get());
}

template <class AnyBrick>
void PlatformStageLayer::knock(AnyBrick* brick) {
  // Shown at once, so that the PreSolve that follows in the same step finds a visible brick and
  // leaves it solid. The shake waits for a job, with a Ref to keep the brick alive until then.
  brick->setVisible(true);
  doJob([brick = Ref(brick)] { brick->shakeIfNeeded(); });
}

void PlatformStageLayer::knockOrTrigger(GameObject* prop, const Contact& contact) {
  if (auto* questionBrick = dynamic_cast<UnknownBrick*>(prop)) {
    if (isKnock(questionBrick, contact)) knock(questionBrick);
  } else if (auto* brick = dynamic_cast<Brick*>(prop)) {
    if (isHitFromBelow(brick, contact)) knock(brick);
  } else if (auto* sensor = dynamic_cast<SensorObject*>(prop)) {
    // The first touch turns isTriggered from false to true and queues onTrigger; later touches
    // find it true and do nothing.
    if (!std::exchange(sensor->isTriggered, true) && sensor->onTrigger) doJob(sensor->onTrigger);
  }
}

void PlatformStageLayer::playerWithPropsBeginContactCallback(GameObject* prop, const Contact& contact) {
  knockOrTrigger(prop, contact);
  if (!prop->onPlayerBeginContact) return;
  // Box2D may have freed the contact by the time the job runs.
  doJob([prop = Ref(prop), contact = contact.detached()] { callHook(prop->onPlayerBeginContact, contact); });
}

void PlatformStageLayer::playerWithPropsPreSolveCallback(GameObject* prop, const Contact& contact) {
  const bool isHiddenBrick = prop->getType() == ObjectType::UnknownBrick && !prop->isVisible();
  // A hidden brick is solid only to a hit from below; from the side or above the hero passes
  // through. This holds for one step and is decided anew in the next.
  if (isHiddenBrick && !isHitFromBelow(prop, contact)) contact.disable();
  // A moving brick can squeeze him into a hollow one, which would then hold him for good.
  if (B2Util::outlineEncloses(prop->body, toMetres(player_->position()))) contact.disable();
  // Runs last, and also for a contact that was just disabled.
  callHook(prop->onPlayerPreSolve, contact);
}

void PlatformStageLayer::playerWithPropsEndContactCallback(GameObject* prop, const Contact& contact) {
  // Runs at once, not as a job like the begin hook, so a handler must not create or move bodies.
  callHook(prop->onPlayerEndContact, contact);
}

}  // namespace game
