#pragma once

#include "engine/effects/effect_space.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tovik {

/// A ribbon along the way that its node has lately come, narrowing and fading towards its end.
class Trail final : public Drawable {
 public:
  /// Call it after moving the node in a jump.
  void Clear() { history.Clear(); }

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override { Clear(); }
  void OnLateUpdate() override { history.Record(*node, life); }
  void Draw(DrawList& list) const override;

  Sprite sprite;
  Color endColor;
  float life = 0.3f, width = 30;
  MotionHistory history;
};

}  // namespace tovik
