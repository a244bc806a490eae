#pragma once

#include <array>

#include "game/Prelude.h"

class b2Contact;

namespace game {

/// Two bodies touching, as one of them, the main object, sees it. Whoever keeps one beyond the Box2D callback
/// that it came with must keep `detached()`.
class Contact {
 public:
  Contact() = default;
  Contact(b2Contact& live, bool mainIsA);

  /// From the main object toward the other. Zero between two circles, and once they have parted.
  Vec2 normal;
  /// Where they touch, in pixels. Only the first `pointCount` are set: none once they have parted.
  std::array<Vec2, 2> points{};
  int pointCount = 0;
  bool mainIsSensor = false;
  bool otherIsSensor = false;

  /// The main object comes down on the other.
  bool isFromAbove() const { return normal.y < 0; }
  bool isFromBelow() const { return normal.y > 0; }
  bool isFromSide() const { return normal.y == 0; }
  /// Whether they touch, and only below the height `y` in pixels.
  bool liesBelow(float y) const;

  /// Lets the two pass through each other in this step. Does nothing on a detached copy.
  void disable() const;
  Contact detached() const;
  /// As the other object sees it.
  Contact reversed() const;

 private:
  b2Contact* live_ = nullptr;
};

}  // namespace game
