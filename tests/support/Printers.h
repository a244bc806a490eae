/*
 * GoogleTest finds these `PrintTo` overloads by argument-dependent lookup, so they must stay in
 * the namespace of the types they print. `isNear` builds its failure message through them as well.
 */
#pragma once

// Lets a failed expectation show geometry as numbers.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Geometry.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out) {
  *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// Unary plus promotes a byte-wide channel to int, so that 65 prints as 65 and not as 'A'.
inline void PrintTo(Color color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

/// `EXPECT_TRUE(isNear(node->position(), {10, 20}))`.
inline testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
  // The tolerance is a distance, not a limit per axis: 0.008 off in both x and y makes about
  // 0.011, which fails at 0.01.
  if ((actual - expected).length() <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                     << testing::PrintToString(expected);
}

}  // namespace engine
