#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tovik {

struct Plane {
  /// Positive on the side that the normal points to.
  float Height(Vec3 point) const { return normal.Dot(point) + offset; }

  Vec3 normal;
  float offset = 0;
};

struct FaceCorner {
  Vec3 position;
  /// In fractions of the face's sprite.
  Vec2 uv;
};

/// A flat, convex polygon in space.
using FaceCorners = std::span<const FaceCorner>;

/// Corners nearer to a plane than this lie in it.
inline constexpr float kPlaneThickness = 0.002f;

enum class Side { On = 0, Front = 1, Back = 2, Both = 3 };

inline Side SideOf(FaceCorners face, const Plane& plane) {
  // The highest and the lowest corner tell it all, and take less work than a side for each corner.
  float highest = -std::numeric_limits<float>::infinity(), lowest = std::numeric_limits<float>::infinity();
  for (const FaceCorner& corner : face) {
    const float height = plane.Height(corner.position);
    highest = std::max(highest, height);
    lowest = std::min(lowest, height);
  }
  return static_cast<Side>((highest > kPlaneThickness) | (lowest < -kPlaneThickness) << 1);
}

/// Fills `front` and `back` with the two pieces of a face that lies on both sides of the plane.
void SplitFace(FaceCorners face, const Plane& plane, std::vector<FaceCorner>& front, std::vector<FaceCorner>& back);

/// The one light of all solids: a sun, and a bluish sky that fills the shade.
namespace daylight {

/// How a face of that colour looks when it is turned that way. Facing up it keeps its colour.
Color Shade(Color color, Vec3 normal);
/// Where a point's shadow falls on the ground, y = 0, as x and z.
Vec2 ShadowOf(Vec3 point);

}  // namespace daylight
}  // namespace tovik
