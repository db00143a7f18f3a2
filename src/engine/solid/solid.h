#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/solid/mesh.h"

namespace tovik {

/// A flat-shaded, lit, convex shape on a node, seen only through a `SolidCamera`; see docs/solids.md.
class Solid final : public Component {
 public:
  struct Look {
    Color color;
    /// Multiplied by the colour. The top and the front fall back to `side`, and that to plain colour.
    Sprite side, top, front;
    /// How much of its sprite the top shows.
    Vec2 topUv{1, 1};
    bool castsShadow = true;
    /// Only its top is drawn, under all other solids and over the ground before it in the tree. It takes the shadows,
    /// and must be fixed.
    bool isGround = false;
  };

  /// `placement` takes the unit shape into the node's space.
  void Set(const SolidShape& shape, const Affine& placement, Look look);
  /// Takes the shape and the look of `other`, where that stands in the world now.
  void SetAs(const Solid& other);
  /// Promises that the solid will mostly be where it is now, or hidden. There it costs little to draw; it may still
  /// move. The next picture after a round of these calls is slow.
  void Fix();

 private:
  friend class SolidPainter;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static std::vector<const Solid*>& Running();
  /// Rises with each `Fix`.
  static inline int fixings = 0;

  SolidShape shape;
  Affine placement;
  Look look;
  Mesh mesh;
  /// Takes the unit shape into the world.
  std::optional<Affine> fixedPlace;
  /// Its number among the fixed solids; the painter's to set.
  int slot = -1;
  /// New with each new mesh, and told apart from those of all other solids.
  uint64_t revision = 0;
  static inline uint64_t revisions = 0;
};

}  // namespace tovik
