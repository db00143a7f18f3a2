#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/solid/face.h"

namespace tovik {

/// A convex shape that fills a unit cube standing on the origin.
struct SolidShape {
  enum class Profile { Straight, Dome, Ball };

  /// "box", "wedge" (rising towards +z), "gable" (its ridge along x), "pyramid", "cylinder", "cone", "dome" or "ball".
  static std::optional<SolidShape> Named(std::string_view name);

  int sides = 4;
  /// The top's width and depth as fractions of the base's, and how far it is moved along z.
  Vec2 top{1, 1};
  float lean = 0;
  Profile profile = Profile::Straight;
};

/// The faces of a shape.
class Mesh {
 public:
  /// `Front` is the side of a box that faces +z.
  enum class Facing { Side, Front, Top };

  Mesh() = default;
  /// `topUv` is how much of its sprite the top shows.
  explicit Mesh(const SolidShape& shape, Vec2 topUv = {1, 1});

  /// Calls `visit(corners, plane, facing)` with each face as `place` takes it into the world. The plane faces outward.
  template <class Visit>
  void ForEachFace(const Affine& place, std::vector<FaceCorner>& scratch, Visit&& visit) const {
    // Normals go through the inverse transpose, whose length does not matter here.
    const float sign = place.xAxis.Dot(place.yAxis.Cross(place.zAxis)) < 0 ? -1 : 1;
    const Affine forNormals{place.yAxis.Cross(place.zAxis), place.zAxis.Cross(place.xAxis),
                            place.xAxis.Cross(place.yAxis)};
    for (const Face& face : faces) {
      scratch.assign(face.corners.begin(), face.corners.end());
      for (FaceCorner& corner : scratch) corner.position = place.Point(corner.position);
      const Vec3 normal = forNormals.Direction(face.normal * sign).Normalized();
      if (normal != Vec3()) visit(FaceCorners(scratch), Plane{normal, -normal.Dot(scratch[0].position)}, face.facing);
    }
  }

  const std::vector<Vec3>& Points() const { return points; }

 private:
  struct Face {
    std::vector<FaceCorner> corners;
    Vec3 normal;
    Facing facing;
  };

  void AddFace(std::vector<FaceCorner> corners, Facing facing);

  std::vector<Face> faces;
  std::vector<Vec3> points;
};

}  // namespace tovik
