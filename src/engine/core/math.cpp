/*
 * Builds affine transforms from position, rotation and scale, and inverts them.
 */
#include "engine/core/math.h"

namespace tovik {

Affine Affine::From(Vec3 position, Vec3 rotation, Vec3 scale) {
  Affine result{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, {}};
  if (rotation.z != 0) {
    const float c = std::cos(Radians(rotation.z)), s = std::sin(Radians(rotation.z));
    // Multiplying on the left makes each turn act after what the result already does; 90 degrees
    // here takes the x axis to y.
    result = Affine{{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {}} * result;
  }
  if (rotation.x != 0) {
    const float c = std::cos(Radians(rotation.x)), s = std::sin(Radians(rotation.x));
    result = Affine{{1, 0, 0}, {0, c, s}, {0, -s, c}, {}} * result;
  }
  if (rotation.y != 0) {
    const float c = std::cos(Radians(rotation.y)), s = std::sin(Radians(rotation.y));
    result = Affine{{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {}} * result;
  }
  result.origin = position;
  return result;
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.Dot(yAxis.Cross(zAxis));
  // The zeros are spelled out because a default Affine is the identity.
  if (std::abs(determinant) < 1e-30f) return {{}, {}, {}, {}};
  const Vec3 a = yAxis.Cross(zAxis) / determinant;
  const Vec3 b = zAxis.Cross(xAxis) / determinant;
  const Vec3 c = xAxis.Cross(yAxis) / determinant;
  // The cross products are the rows of the inverse, while Affine stores columns, so they are
  // transposed here.
  Affine result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
  result.origin = -result.Direction(origin);
  return result;
}

}  // namespace tovik
