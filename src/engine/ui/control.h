#pragma once

#include "engine/input/pointer_target.h"
#include "engine/templates/binder.h"

namespace tovik {

/// Makes the rectangle of `node` catch input, whatever is drawn there.
void CatchInput(Ref<Node> node);

/// What buttons, toggles, sliders and fields share: their rectangle catches input, and they can be switched off, in
/// which case they still swallow presses.
class Control : public Component, public PressTarget {
 public:
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);

 protected:
  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;
  void OnCreate() override;

 private:
  bool interactable = true;
  bool greyWhenOff = false;
};

/// A control that sinks under the finger and springs back. The node's own scale is left to others.
class Pressable : public Control {
 public:
  bool IsPressed() const { return pressed; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Event<> onPress, onRelease;

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnUpdate() override;

  Handler press, release;
  float pressScale = 0.93f;
  float springSpeed = 0;
  bool pressed = false;
};

}  // namespace tovik
