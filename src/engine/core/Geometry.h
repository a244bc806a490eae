#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Coordinates may be written as any kind of number: `{48 * i, 216}`.
template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
  return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
  return radians * (180 / kPi);
}

/// A point or a displacement, in points. y is up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto width, Number auto height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Vec2 middle() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle, by its bottom-left corner unless its user says otherwise.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
      : x(static_cast<float>(x)),
        y(static_cast<float>(y)),
        width(static_cast<float>(width)),
        height(static_cast<float>(height)) {}

  static constexpr Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
  static constexpr Rect around(Vec2 middle, Size size) { return at(middle - size.middle(), size); }

  constexpr float left() const { return x; }
  constexpr float right() const { return x + width; }
  constexpr float bottom() const { return y; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 middle() const { return origin() + size().middle(); }

  /// The edges count as inside, here and in `overlaps`.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool overlaps(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: a point (x, y) goes to `origin + xAxis * x + yAxis * y`.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 apply(Vec2 p) const { return origin + turn(p); }
  /// The map that applies `inner` first and this one second.
  constexpr Transform operator*(const Transform& inner) const {
    return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
  }

  /// The smallest upright rectangle around the image of `rect`.
  Rect enclose(const Rect& rect) const;
  /// A map that flattens the plane has no inverse; what this gives for it sends every point far away.
  Transform inverse() const;
};

/// How a picture turns within its rectangle, the way the map editor stores it for a cell: the mirror across
/// the diagonal from the top-left corner comes first, then the one from left to right, then the one from top
/// to bottom.
enum class Flip : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Diagonal = 4 };

constexpr Flip operator|(Flip a, Flip b) {
  return static_cast<Flip>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has(Flip flip, Flip part) {
  return (static_cast<unsigned>(flip) & static_cast<unsigned>(part)) != 0;
}

/// The map of `rect` onto itself that shows a picture drawn into it the way `flip` turns it.
Transform flipping(Flip flip, const Rect& rect);

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
  constexpr Color operator*(Color other) const {
    const auto mix = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
  }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};

}  // namespace engine
