/*
 * Small value types for vectors, colours, rectangles and affine transforms, with the arithmetic
 * between them. Components are floats, and operators return new values, with the compound ones
 * built on the plain ones. Affine is made of four Vec3 and does all its work through their scaling
 * and adding. Lerp works on whatever type has the operators it uses, so it blends numbers, vectors
 * and colours alike.
 */
#pragma once

#include <cmath>

namespace tovik {

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
// NaN fails both comparisons and comes back as NaN.
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  // Taking doubles lets float and double expressions stand in braces without a narrowing error;
  // the operators below rely on it.
  constexpr Vec2(double x, double y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
  constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  // Exact comparison of each component, with no tolerance for rounding.
  constexpr bool operator==(const Vec2&) const = default;

  /// The product, axis by axis.
  constexpr Vec2 Scaled(Vec2 v) const { return {x * v.x, y * v.y}; }
  float Length() const { return std::sqrt(x * x + y * y); }
  // A zero vector stays zero instead of being divided by its length.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2(); }
};

/// x is right, y is up, z points into the screen.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(double x, double y, double z = 0)
      : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
  // Implicit, so a Vec2 can be passed where a Vec3 is wanted; z becomes 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}

  constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float f) const { return {x * f, y * f, z * f}; }
  constexpr Vec3 operator/(float f) const { return {x / f, y / f, z / f}; }
  constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
  constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 Xy() const { return {x, y}; }
  constexpr Vec3 Scaled(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr float Dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  // The order matters: x cross y gives z, and y cross x gives -z.
  constexpr Vec3 Cross(Vec3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
  float Length() const { return std::sqrt(Dot(*this)); }
  Vec3 Normalized() const { return Length() > 0 ? *this / Length() : Vec3(); }
};

inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

/// Straight (not premultiplied) colour; channels may exceed 1 to brighten a picture.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // 255 maps to exactly 1. Nothing is clamped, so 510 gives 2.
  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // 0xFF8000 gives the bytes 255, 128 and 0, with full alpha. Bits above the lowest 24 are masked
  // off.
  static constexpr Color Hex(unsigned rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Alpha takes part in the arithmetic like the other channels, which Lerp needs in order to blend
  // it.
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

/// Not clamped, and exactly `to` at 1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // Rounding can make the formula miss the end: from 1e8f to 1.0f, the difference rounds to -1e8
  // and the sum would be 0 instead of 1.
  return t == 1 ? to : from + (to - from) * t;
}

struct Rect {
  Vec2 min, max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Strict comparisons: rectangles that only share an edge do not overlap, although Contains
  // counts that edge as inside both.
  constexpr bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// An affine transform, as the images of the three axes and of the origin.
struct Affine {
  Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1}, origin;

  /// Scales, then turns about z, x and y in that order (degrees), then moves.
  static Affine From(Vec3 position, Vec3 rotation, Vec3 scale);

  // Leaves out the origin, so moving a transform does not change its directions.
  constexpr Vec3 Direction(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
  constexpr Vec3 Point(Vec3 v) const { return Direction(v) + origin; }
  // The right-hand transform acts first. With a move by 5 on the left and a scale by 2 on the
  // right, x = 1 goes to 2 and then 7.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Direction(inner.zAxis), Point(inner.origin)};
  }
  /// A transform that flattens space has no inverse; everything then maps to the origin.
  Affine Inverse() const;
};

}  // namespace tovik
