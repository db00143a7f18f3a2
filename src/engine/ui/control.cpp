/*
 * Gives controls a rectangle that catches input and an on-off state, and moves the press scale of
 * pressable ones with a damped spring. A press or release changes the spring's target and turns
 * updates on; OnUpdate steps it in real time and turns them off once it rests.
 */
#include "engine/ui/control.h"

#include "engine/core/clock.h"
#include "engine/ui/graphic.h"

namespace tovik {
namespace {

constexpr float kSpringStiffness = 900;
constexpr float kPressedDamping = 45, kReleasedDamping = 17;

}  // namespace

void CatchInput(Ref<Node> node) {
  // The node's own picture will not do: it may be switched off, or be a text without a rectangle.
  node->GetOrAdd<Blocker>();
}

void Control::Bind(Binder& bind) {
  bind("greyWhenOff", greyWhenOff);
  bind.Setter<bool>("interactable", [this](bool value) { SetInteractable(value); });
}

void Control::CopyLook(const Component& original) { interactable = static_cast<const Control&>(original).interactable; }

void Control::OnCreate() { CatchInput(node); }

void Control::SetInteractable(bool value) {
  // Setting the value it already has leaves the drawables alone.
  if (std::exchange(interactable, value) == value || !greyWhenOff) return;
  for (const Ref<Drawable> drawable : node->GetAllInChildren<Drawable>()) drawable->SetGrey(!interactable);
}

void Pressable::Bind(Binder& bind) {
  Control::Bind(bind);
  bind("press", press);
  bind("release", release);
  bind("pressScale", pressScale);
}

void Pressable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed = true;
  SetUpdating(true);
  Guarded(node->name, press);
  onPress();
}

void Pressable::OnPointerUp(const PointerEvent&) {
  // A release counts only after a press that was accepted, so a control that was off at the press
  // runs no release handler.
  if (!std::exchange(pressed, false)) return;
  // Even the shortest click is seen to sink.
  if (IsRunning()) node->SetPressScale(std::min(node->PressScale(), Lerp(1.f, pressScale, 0.7f)));
  SetUpdating(true);
  Guarded(node->name, release);
  onRelease();
}

void Pressable::OnUpdate() {
  const float target = pressed ? pressScale : 1, gap = target - node->PressScale();
  // The speed is updated first and then moves the scale. Critical damping for a stiffness of 900
  // would be 2 * sqrt(900) = 60; both dampings lie below it, and the released one at 17 far enough
  // for a visible bounce.
  springSpeed +=
      (gap * kSpringStiffness - springSpeed * (pressed ? kPressedDamping : kReleasedDamping)) * Clock::RealDelta();
  const bool settled = std::abs(gap) < 0.001f && std::abs(springSpeed) < 0.02f;
  node->SetPressScale(settled ? target : node->PressScale() + springSpeed * Clock::RealDelta());
  if (settled) SetUpdating(false);
}

void Pressable::OnDisable() {
  springSpeed = 0;
  node->SetPressScale(1);
}

void Pressable::OnDestroy() {
  onPress.Clear();
  onRelease.Clear();
}

}  // namespace tovik
