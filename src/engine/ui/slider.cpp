/*
 * Holds a number between two limits and shows it through the horizontal anchors of two optional
 * nodes. Each change goes through `SetValueWithoutNotify`, which rounds, clamps and redraws;
 * `SetValue` adds the notices, and only if the stored value differs afterwards.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace tovik {

TOVIK_COMPONENT(Slider);

void Slider::Bind(Binder& bind) {
  Control::Bind(bind);
  bind.Optional("fill", fill);
  bind.Optional("handle", handle);
  bind("change", change);
  bind("min", minValue);
  bind("max", maxValue);
  bind("wholeNumbers", wholeNumbers);
  bind.Setter<float>("value", [this](float given) { SetValueWithoutNotify(given); });
}

void Slider::OnCreate() {
  Control::OnCreate();
  SetValueWithoutNotify(value);
}

void Slider::OnDestroy() { onValueChanged.Clear(); }

float Slider::Fraction() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value == before) return;
  Guarded(node->name, [&] { change(fmt::format("{}", value)); });
  onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // Rounding comes first, so a limit that is not whole still holds: with a maximum of 2.5, 2.6
  // becomes 3 and then 2.5. If the limits are crossed, the minimum wins.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(newValue) : newValue, maxValue));
  const float fraction = Fraction();
  if (fill) {
    fill->SetAnchors({0, fill->AnchorMin().y}, {fraction, fill->AnchorMax().y});
    fill->SetOffsets({0, fill->OffsetMin().y}, {0, fill->OffsetMax().y});
  }
  if (handle) {
    handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
    handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
  }
}

void Slider::OnDrag(const PointerEvent& event) {
  const Ref<Node> track = handle ? handle->Parent() : fill ? fill->Parent() : node;
  if (!IsInteractable() || track->Size().x <= 0) return;
  // On a track from -100 to 100, a pointer at 50 is at 0.75, which is 7.5 between 0 and 10.
  SetValue(Lerp(minValue, maxValue, (event.LocalPosition(track).x - track->LocalRect().min.x) / track->Size().x));
}

}  // namespace tovik
