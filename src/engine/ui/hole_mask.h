#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace tovik {

/// A veil over its rectangle with holes that show, and let touches reach, what lies behind. Holes that touch merge into
/// one shape with rounded outer corners.
class HoleMask final : public Graphic {
 public:
  HoleMask();

  void AddHole(Rect worldRect);
  /// A hole that follows the rectangle of `target` while that is active.
  void AddHole(Ref<Node> target);
  void ClearHoles();

  bool Blocks(Vec2 worldPoint) const override;

 private:
  void Bind(Binder& bind) override;
  void Draw(DrawList& list) const override;
  std::vector<Rect> LocalHoles() const;

  std::vector<Rect> worldHoles;
  std::vector<Ref<Node>> targets;
  float radius = 16;
};

}  // namespace tovik
