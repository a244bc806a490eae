/*
 * Turns Box2D's contact callbacks into calls on game objects and into records of what the hero and
 * the slimes stand on. The manager passes each callback to its listeners in turn, and each
 * listener has the contact analysed with the object it cares for as the main one, doing nothing if
 * there is no such object. The common listener calls hooks on both sides, the hero's and the
 * slimes' listeners keep the foot records, and the target listener forwards to functions set from
 * outside.
 */
#include "game/stage/ContactListeners.h"

#include <box2d/b2_contact.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "game/objects/Player.h"
#include "game/util/Hook.h"

namespace game {
namespace {

constexpr float kRestingSpeed = 0.1f;

bool isDebris(const Node* node) {
  return typeOf(node) == ObjectType::Debris;
}

void tellBoth(const ContactAnalysis& found, GameObject::ObjectHook GameObject::*hook) {
  callHook(found.main->*hook, found.other, found.contact);
  // The callers have already picked the main object by hearsContacts, so only the other needs the
  // test. It gets the contact reversed, so that each side sees itself as the main one.
  if (!hearsContacts(typeOf(found.other))) return;
  if (GameObject* other = asGameObject(found.other))
    callHook(other->*hook, found.main, found.contact.reversed());
}

/// Whether the main object has come to rest on the other. `up` is negative for one who stands on his head.
bool isSupport(const ContactAnalysis& found, float up) {
  // An upright hero has `up` at 1 and needs a normal with negative y: -1 * 1 < 0. On his head `up`
  // is -1 and the normal must have positive y. A purely sideways normal gives 0 and is no support.
  return found.contact.normal.y * up < 0 && found.other->isVisible() && !found.contact.otherIsSensor &&
         !isDebris(found.other);
}

bool givesFoothold(Sprite* support) {
  const GameObject* object = asGameObject(support);
  // A plain sprite that is no game object can be stood on.
  return !object || !object->notStandable;
}

void stepOn(Player& hero, Sprite* support, const b2Contact* contact) {
  // BeginContact and then every pressing PostSolve may bring the same contact. Without this check
  // the support would be recorded again each step, while EndContact removes it once.
  if (givesFoothold(support) && !hero.contansFootContant(contact)) {
    hero.addObjectOnFoot(support);
    hero.addFootContact(contact);
  }
  // Outside the check, because a contact recorded earlier, or a thing that gives no foothold, may
  // still be what ends his fall.
  hero.landIfFalling();
}

b2AABB boundsOf(const b2Fixture& fixture) {
  b2AABB bounds;
  // Child 0 is the whole of a circle or polygon, but only the first edge of a chain.
  fixture.GetShape()->ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), 0);
  return bounds;
}

/// Whether one shape stands on the other's level, so that only the skins that Box2D gives them overlap.
bool meetAtCorners(const b2Contact& contact) {
  const b2AABB a = boundsOf(*contact.GetFixtureA());
  const b2AABB b = boundsOf(*contact.GetFixtureB());
  // Lower top minus higher bottom, so a gap in height gives a negative number. A polygon's bounds
  // include its skin: two that are exactly level overlap by twice b2_polygonRadius, and a hero
  // against a tall wall by far more.
  const float overlap = std::min(a.upperBound.y, b.upperBound.y) - std::max(a.lowerBound.y, b.lowerBound.y);
  return overlap < 2 * b2_polygonRadius;
}

bool isPressing(const b2ContactImpulse& impulse) {
  // Only the first `count` entries of the array are filled in.
  return std::ranges::any_of(std::span(impulse.normalImpulses, impulse.count),
                             [](float push) { return push > 0; });
}

}  // namespace

void ContactListenerManager::addListener(MyContactListener* listener) {
  if (listener) listeners_.emplace_back(listener);
}

void ContactListenerManager::BeginContact(b2Contact* contact) {
  // No listener may add or remove listeners from within a callback, as that would break this loop;
  // the same holds for the other three.
  for (MyContactListener* listener : listeners_) listener->BeginContact(contact);
}

void ContactListenerManager::EndContact(b2Contact* contact) {
  for (MyContactListener* listener : listeners_) listener->EndContact(contact);
}

void ContactListenerManager::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
  for (MyContactListener* listener : listeners_) listener->PreSolve(contact, oldManifold);
}

void ContactListenerManager::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  for (MyContactListener* listener : listeners_) listener->PostSolve(contact, impulse);
}

void CommonContactListener::BeginContact(b2Contact* contact) {
  if (const auto found = B2Util::analysisContact(contact, hearsContacts)) {
    tellBoth(found, &GameObject::onObjectBeginContact);
  }
}

void CommonContactListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  const auto found = B2Util::analysisContact(contact, hearsContacts);
  if (!found) return;
  // Box2D enables a contact again at every step, so this has to be repeated in each PreSolve. The
  // hooks are still told of it.
  if (isDebris(found.main) || isDebris(found.other)) found.contact.disable();
  tellBoth(found, &GameObject::onObjectPreSolve);
}

void PlayerWithPlatformContactListener::BeginContact(b2Contact* contact) {
  const auto found = B2Util::analysisContact(contact, ObjectType::Player);
  // The cast of a null main object gives null, so testing `hero` covers a failed analysis as well.
  auto* hero = dynamic_cast<Player*>(found.main);
  if (hero && isSupport(found, hero->scaleY())) stepOn(*hero, found.other, contact);
}

void PlayerWithPlatformContactListener::EndContact(b2Contact* contact) {
  const auto found = B2Util::analysisContact(contact, ObjectType::Player);
  auto* hero = dynamic_cast<Player*>(found.main);
  // Asks the record and not the normal, which may have changed since the contact began. This keeps
  // additions and removals in pairs.
  if (!hero || !hero->contansFootContant(contact)) return;
  hero->removeObjectOnFoot(found.other);
  hero->removeFootContact(contact);
}

void PlayerWithPlatformContactListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  const auto found = B2Util::analysisContact(contact, ObjectType::Player);
  if (!found || !found.contact.isFromSide()) return;
  // As he slides from one box to the next, his lower corner can catch on the side of the second.
  // His vertical speed is then near 0 and only the skins overlap, so the contact is dropped for
  // this step. In a jump or fall he is faster, and the side stays solid.
  if (std::abs(found.main->getSpeed().y) < kRestingSpeed && meetAtCorners(*contact)) found.contact.disable();
}

void PlayerWithPlatformContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  // Contacts that touch without pushing are reported too, and those bear no weight.
  if (!isPressing(*impulse)) return;
  const auto found = B2Util::analysisContact(contact, ObjectType::Player);
  auto* hero = dynamic_cast<Player*>(found.main);
  if (!hero || !isSupport(found, hero->scaleY())) return;
  hero->canLand = true;  // A jump that a ceiling has stopped never turns into a fall.
  stepOn(*hero, found.other, contact);
}

void SlimeWithPlatformContactListener::BeginContact(b2Contact* contact) {
  const auto found = B2Util::analysisContact(contact, ObjectType::Slime);
  auto* slime = dynamic_cast<Creature*>(found.main);
  // Slimes are taken to be upright, so `up` is fixed at 1.
  if (slime && isSupport(found, 1) && givesFoothold(found.other)) slime->addObjectOnFoot(found.other);
}

void SlimeWithPlatformContactListener::EndContact(b2Contact* contact) {
  const auto found = B2Util::analysisContact(contact, ObjectType::Slime);
  auto* slime = dynamic_cast<Creature*>(found.main);
  // Hidden things were never recorded as support when the contact began.
  if (slime && found.other->isVisible()) slime->removeObjectOnFoot(found.other);
}

void SlimeWithPlatformContactListener::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
  const auto found = B2Util::analysisContact(contact, ObjectType::Slime);
  if (found && !found.other->isVisible()) found.contact.disable();
}

TargetContactListener* TargetContactListener::create(ObjectType type) {
  auto* listener = make<TargetContactListener>();
  listener->initWithType(type);
  return listener;
}

void TargetContactListener::forward(b2Contact* contact, const Function& function) const {
  // Calling an empty std::function would throw, and an unset one needs no analysis.
  if (!function) return;
  if (const auto found = B2Util::analysisContact(contact, type_))
    function(found.main, found.other, found.contact);
}

}  // namespace game
