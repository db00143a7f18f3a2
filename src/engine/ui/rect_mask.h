#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// Cuts everything drawn on this node and below, sprites and particles too, to the node's rectangle. What is cut away
/// takes no touches. Disable the component to show everything.
class RectMask final : public Component {
 public:
  /// Rounds the corners; half the side of a square makes a circle.
  void SetRadius(float value) { radius = value; }

 private:
  void Bind(Binder& bind) override;
  void Arrange(DrawOrder& drawOrder) override;

  float radius = 0;
};

}  // namespace tovik
