#pragma once

#include "engine/ui/control.h"

namespace tovik {

/// A value between two limits, shown by its descendants "fill" and "handle" across the width of their parents. Not
/// interactable, it is a progress bar.
class Slider final : public Control, public DragTarget {
 public:
  float Value() const { return value; }
  /// Clamped to the limits.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  void SetRange(float min, float max);
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  /// From 0 to 1.
  float Fraction() const;

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool WantsDrag(const PointerEvent&) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

  Event<float> onValueChanged;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Node> fill, handle;
  Handler change;
  float value = 0, minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
};

}  // namespace tovik
