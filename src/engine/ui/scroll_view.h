#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer_target.h"
#include "engine/templates/binder.h"

namespace tovik {

/// Moves its descendant "content" inside that node's parent, the viewport, which clips it. It follows drags along its
/// axis and the wheel, coasts, and springs back from beyond its ends. Disabled, it ignores input and stands still.
class ScrollView : public Component, public DragTarget {
 public:
  enum class Axis { Vertical, Horizontal, Both };

  Ref<Node> Content() const { return content; }
  Ref<Node> Viewport() const { return content->Parent(); }

  /// How far the content is scrolled from its top left, in its own units; positive on both axes.
  Vec2 Offset() const;
  /// Clamped; ends any coasting.
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset() const;
  /// Glides there. A touch ends the glide.
  Tween ScrollTo(Vec2 offset, float seconds);

  /// 0 at the left end, 1 at the right; beyond them while it is pulled past an end.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position);
  /// 0 at the bottom, 1 at the top.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);

  void SetAxis(Axis value) { axis = value; }
  void StopMovement();
  bool IsDragging() const { return dragging; }

  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnTouched() override { StopMovement(); }
  bool OnWheel(Vec2 notches) override;

  /// With the horizontal and vertical position, whenever the content has moved, whoever moved it.
  Event<Vec2> onValueChanged;
  Event<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// The content has moved or been resized, or the viewport has.
  virtual void OnScrolled() {}

  bool IsHorizontal() const { return axis == Axis::Horizontal; }
  /// Moves the content without disturbing a drag or a coast, to make up for a change of what is above the viewport.
  void Shift(Vec2 by);

 private:
  void OnLateUpdate() override;

  Vec2 OnAxis(Vec2 vector) const;
  Vec2 Clamped(Vec2 offset) const;
  void MoveTo(Vec2 offset);
  void Coast();
  void Report();

  Ref<Node> content;
  Handler change;
  Axis axis = Axis::Vertical;
  bool inertia = true, elastic = true, wheel = true;

  Tween glide;
  Vec2 velocity, wheelLeft, dragOffset, dragPoint, frameOffset;
  Vec2 reportedOffset, reportedRange;
  bool dragging = false;
};

}  // namespace tovik
