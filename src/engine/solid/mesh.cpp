/*
 * Builds convex meshes by stacking level rings and joining them corner by corner. A shape becomes
 * a list of rings, neighbouring rings give one quad per side, and the first and last ring close
 * the bottom and the top. Corners and faces that a tapered ring collapses are dropped at the end,
 * so cones and ridges need no building code of their own.
 */
#include "engine/solid/mesh.h"

#include <algorithm>

namespace tovik {
namespace {

using Profile = SolidShape::Profile;

constexpr std::pair<std::string_view, SolidShape> kShapes[] = {
    {"box", {}},
    {"wedge", {.top = {1, 0}, .lean = 0.5f}},
    {"gable", {.top = {1, 0}}},
    {"pyramid", {.top = {0, 0}}},
    {"cylinder", {.sides = 10}},
    {"cone", {.sides = 10, .top = {0, 0}}},
    {"dome", {.sides = 10, .profile = Profile::Dome}},
    {"ball", {.sides = 8, .profile = Profile::Ball}},
};

/// A level cut through a shape.
struct Ring {
  float y = 0;
  Vec2 size{1, 1};
  float z = 0;
};

// `top` and `lean` count only in the straight profile; the dome and the ball have fixed rings.
std::vector<Ring> RingsOf(const SolidShape& shape) {
  const auto round = [](float y, float size) { return Ring{y, {size, size}}; };
  switch (shape.profile) {
    case Profile::Dome:
      return {round(0, 1), round(0.45f, 0.9f), round(0.8f, 0.62f), round(1, 0.26f)};
    case Profile::Ball:
      return {round(0, 0.45f), round(0.3f, 1), round(0.7f, 1), round(1, 0.45f)};
    case Profile::Straight:
      break;
  }
  return {{}, {1, shape.top, shape.lean}};
}

/// Side 0 runs from corner 0 to corner 1, and faces +z.
Vec3 CornerOf(const Ring& ring, int index, int sides) {
  // The modulo makes corner `sides` exactly corner 0, so the last side closes without a gap. The
  // half step centres side 0 on +z: with four sides, corners 0 and 1 lie at -45 and 45 degrees.
  const float angle = 2 * kPi * (static_cast<float>(index % sides) - 0.5f) / static_cast<float>(sides);
  Vec2 way(std::sin(angle), std::cos(angle));
  // Moves a square's corners from the circle out to 1 or -1, so that it fills the cube's width.
  if (sides == 4) way = {std::copysign(1, way.x), std::copysign(1, way.y)};
  return {way.x * ring.size.x / 2, ring.y, way.y * ring.size.y / 2 + ring.z};
}

}  // namespace

std::optional<SolidShape> SolidShape::Named(std::string_view name) {
  const auto found = std::ranges::find(kShapes, name, &std::pair<std::string_view, SolidShape>::first);
  return found != std::end(kShapes) ? std::optional(found->second) : std::nullopt;
}

Mesh::Mesh(const SolidShape& shape, Vec2 topUv) {
  const std::vector<Ring> rings = RingsOf(shape);
  const auto corner = [&](size_t ring, int index) { return CornerOf(rings[ring], index, shape.sides); };
  std::vector<FaceCorner> top, bottom;
  for (int side = 0; side < shape.sides; ++side) {
    for (size_t ring = 0; ring < rings.size(); ++ring) points.push_back(corner(ring, side));
    for (size_t ring = 1; ring < rings.size(); ++ring) {
      AddFace({{corner(ring - 1, side), {1, 0}},
               {corner(ring - 1, side + 1), {0, 0}},
               {corner(ring, side + 1), {0, 1}},
               {corner(ring, side), {1, 1}}},
              side == 0 && shape.sides == 4 ? Facing::Front : Facing::Side);
    }
    const Vec3 base = CornerOf({}, side, shape.sides);
    const Vec2 uv(base.x + 0.5, base.z + 0.5);
    top.push_back({corner(rings.size() - 1, side), uv.Scaled(topUv)});
    // Goes in at the front, so that the corners run opposite to the top's and the normal points
    // down.
    bottom.insert(bottom.begin(), {corner(0, side), uv});
  }
  AddFace(std::move(top), Facing::Top);
  AddFace(std::move(bottom), Facing::Side);
}

void Mesh::AddFace(std::vector<FaceCorner> corners, Facing facing) {
  // Where the upper ring is a point, a side's last two corners are equal, and the quad becomes a
  // triangle.
  corners.erase(std::ranges::unique(corners, {}, &FaceCorner::position).begin(), corners.end());
  Vec3 area;
  for (size_t i = 2; i < corners.size(); ++i) {
    area += (corners[i - 1].position - corners[0].position).Cross(corners[i].position - corners[0].position);
  }
  // The sum is twice the area, along the normal. A gable's top is only a line, so it comes to zero
  // and is left out.
  if (area.Length() > 1e-6f) faces.push_back({std::move(corners), area.Normalized(), facing});
}

}  // namespace tovik
