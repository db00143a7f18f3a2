#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tovik {

/// A component that may keep touches away from its node and everything below it, point by point.
class TouchFilter : public Component {
 public:
  TouchFilter() { ++live; }
  ~TouchFilter() override { --live; }

  /// Whether a touch at the screen point may reach the node and its descendants.
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

  /// Whether every filter on `node` and above it lets the touch through.
  static bool Allows(const Node& node, Vec2 screenPoint);

 private:
  static inline int live = 0;
};

/// The node of the topmost graphic that blocks input at a screen point, in the order of drawing and honouring masks;
/// none when the point is not over the interface.
Ref<Node> HitTest(Vec2 screenPoint);

}  // namespace tovik
