/*
 * Cuts convex faces along a plane, and works out the daylight colour and ground shadow of solids.
 */
#include "engine/solid/face.h"

#include <algorithm>

namespace tovik {

// `face` must have corners and must not view either output, since both are cleared first.
void SplitFace(FaceCorners face, const Plane& plane, std::vector<FaceCorner>& front, std::vector<FaceCorner>& back) {
  front.clear();
  back.clear();
  const FaceCorner* from = &face.back();
  float before = plane.Height(from->position);
  for (const FaceCorner& to : face) {
    const float after = plane.Height(to.position);
    if (std::min(before, after) < -kPlaneThickness && std::max(before, after) > kPlaneThickness) {
      // Heights 3 and -1 give t = 3 / 4; both pieces get the same new corner, so they meet without
      // a gap.
      const float t = before / (before - after);
      back.push_back(front.emplace_back(Lerp(from->position, to.position, t), Lerp(from->uv, to.uv, t)));
    }
    // A corner within the plane's thickness goes to both pieces.
    if (after >= -kPlaneThickness) front.push_back(to);
    if (after <= kPlaneThickness) back.push_back(to);
    from = &to;
    before = after;
  }
}

namespace daylight {
namespace {

constexpr Vec3 kToSun{0.27, 0.75, -0.6};
constexpr Color kShade{0.68f, 0.69f, 0.82f};

}  // namespace

Color Shade(Color color, Vec3 normal) {
  // Light wraps round a little, so that the sides in the shade can still be told apart.
  constexpr float kWrap = 0.7f;
  // Facing up gives 1.45 / 1.45, the full colour; a dot product of -0.7 or less gives full shade.
  return color * Lerp(kShade, Color::White(), Clamp01((normal.Dot(kToSun) + kWrap) / (kToSun.y + kWrap)));
}

Vec2 ShadowOf(Vec3 point) {
  // Follows the sun's ray to y = 0: from height 1.5, x shifts by -0.54 and z by 1.2.
  const Vec3 shadow = point - kToSun * (point.y / kToSun.y);
  return {shadow.x, shadow.z};
}

}  // namespace daylight
}  // namespace tovik
