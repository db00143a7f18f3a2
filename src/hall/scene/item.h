#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/component.h"

namespace tovik {

class SpriteRenderer;

/// A world sprite that reports presses on it. The higher it stands, the further in front it is drawn.
class Item final : public Component, public PressTarget {
 public:
  void OnPointerDown(const PointerEvent& event) override;

  /// With the item's world position.
  Event<Vec3> ClickAction;
  bool m_canClcik = true;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<SpriteRenderer> spriteRender;
  /// The node whose rectangle, the sprite's bounds, takes the presses.
  Ref<Node> boxCollider;
};

}  // namespace tovik
