#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tovik {

/// Cuts everything drawn on this node and below, sprites and particles too, to the node's rectangle. What is cut away
/// takes no touches. Disable the component to show everything.
class RectMask final : public Component {
 public:
  /// Rounds the corners; half the side of a square makes a circle.
  void SetRadius(float value) { radius = value; }
  /// Cuts to this rectangle, in the node's own units, instead of the node's rectangle; none goes back to that.
  void SetArea(std::optional<Rect> value) { area = value; }

 private:
  void Bind(Binder& bind) override;
  void Arrange(DrawOrder& drawOrder) override;

  float radius = 0;
  std::optional<Rect> area;
};

}  // namespace tovik
