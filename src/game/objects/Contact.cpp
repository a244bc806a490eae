/*
 * Turns a live Box2D contact into a small record in pixels, seen from the main object. The
 * constructor reads everything at once, so the record's data can outlast the callback. What
 * remains tied to Box2D is the live pointer, which `disable` uses and `detached` clears.
 */
#include "game/objects/Contact.h"

#include <box2d/b2_contact.h>

#include <algorithm>
#include <span>

#include "game/objects/B2Util.h"

namespace game {

namespace {

// Box2D only tests a sensor for overlap, and leaves its manifold uninitialised.
b2Manifold manifoldOf(b2Contact& contact, const b2Transform& a, const b2Transform& b) {
  if (!contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor()) return *contact.GetManifold();
  b2Manifold manifold{};
  // Evaluating the shapes by hand supplies the touching points that a sensor's contact lacks.
  contact.Evaluate(&manifold, a, b);
  return manifold;
}

// Zero where no face is involved, as between two circles.
Vec2 normalFromAToB(const b2Manifold& manifold, const b2Transform& a, const b2Transform& b) {
  // The local normal belongs to the face's body and points away from it. One on B therefore points
  // toward A and has to be negated.
  const b2Vec2 normal = manifold.type == b2Manifold::e_faceA ? b2Mul(a.q, manifold.localNormal)
                                                             : -b2Mul(b.q, manifold.localNormal);
  return {normal.x, normal.y};
}

}  // namespace

Contact::Contact(b2Contact& live, bool mainIsA) : live_(&live) {
  const b2Fixture& a = *live.GetFixtureA();
  const b2Fixture& b = *live.GetFixtureB();
  mainIsSensor = (mainIsA ? a : b).IsSensor();
  otherIsSensor = (mainIsA ? b : a).IsSensor();

  const b2Transform& placeA = a.GetBody()->GetTransform();
  const b2Transform& placeB = b.GetBody()->GetTransform();
  const b2Manifold manifold = manifoldOf(live, placeA, placeB);
  pointCount = manifold.pointCount;
  // Without points the normal stays zero, which `isFromSide` also accepts.
  if (pointCount == 0) return;

  normal = normalFromAToB(manifold, placeA, placeB) * (mainIsA ? 1 : -1);
  b2WorldManifold inWorld;
  inWorld.Initialize(&manifold, placeA, a.GetShape()->m_radius, placeB, b.GetShape()->m_radius);
  std::ranges::transform(std::span(inWorld.points, pointCount), points.begin(), toPixels);
}

bool Contact::liesBelow(float y) const {
  // With a single point both indices are 0, and with two the higher one decides. Checking the
  // count first keeps the index from becoming -1.
  return pointCount > 0 && std::max(points[0].y, points[pointCount - 1].y) < y;
}

void Contact::disable() const {
  if (live_) live_->SetEnabled(false);
}

Contact Contact::detached() const {
  Contact copy = *this;
  copy.live_ = nullptr;
  return copy;
}

// The points are the same from either side, and the copy keeps the live pointer, so it can still
// disable the contact.
Contact Contact::reversed() const {
  Contact copy = *this;
  copy.normal = -normal;
  std::swap(copy.mainIsSensor, copy.otherIsSensor);
  return copy;
}

}  // namespace game
