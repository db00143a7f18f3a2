/*
 * Switches toggles on and off and keeps those of a group exclusive. Taps and setters meet in
 * `Toggle::Set`, which changes the state, switches the others off and then sends its own notices.
 * Groups keep no list but search the tree at each call.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/control_feedback.h"

namespace tovik {

TOVIK_COMPONENT(Toggle);
TOVIK_COMPONENT(ToggleGroup);

void ToggleGroup::Bind(Binder& bind) { bind("allowSwitchOff", allowSwitchOff); }

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = node->GetAllInChildren<Toggle>();
  // Leaves out toggles that belong to a nested group or are not grouped.
  std::erase_if(toggles, [this](Ref<Toggle> toggle) { return toggle->Group().Get() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::Selected() const {
  for (const Ref<Toggle> toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllOff() {
  for (const Ref<Toggle> toggle : Toggles()) toggle->SetOn(false);
}

void Toggle::Bind(Binder& bind) {
  Pressable::Bind(bind);
  bind.Optional("on", on);
  bind.Optional("off", off);
  bind("change", change);
  bind("select", select);
  bind("grouped", grouped);
  bind.Setter<bool>("isOn", [this](bool value) {
    // Sets the state directly: a template's value neither notifies nor switches other toggles off.
    isOn = value;
    ShowState();
  });
}

void Toggle::CopyLook(const Component& original) {
  Pressable::CopyLook(original);
  isOn = static_cast<const Toggle&>(original).isOn;
}

void Toggle::OnCreate() {
  Pressable::OnCreate();
  ShowState();
}

void Toggle::OnDestroy() {
  Pressable::OnDestroy();
  onValueChanged.Clear();
}

Ref<ToggleGroup> Toggle::Group() const { return grouped ? node->GetInParents<ToggleGroup>() : nullptr; }

void Toggle::OnPointerClick(const PointerEvent&) {
  const Ref<ToggleGroup> group = Group();
  if (IsInteractable() && (!isOn || !group || group->allowSwitchOff)) SetOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn == value) return;
  // Set before the others go off, so their handlers already find this toggle on. Their own calls
  // pass false and skip the group step, which ends the recursion.
  isOn = value;
  ShowState();
  if (const Ref<ToggleGroup> group = Group(); group && value) {
    for (const Ref<Toggle> other : group->Toggles()) {
      if (other.Get() != this) other->Set(false, notify);
    }
  }
  if (!notify) return;
  Guarded(node->name, [&] {
    change(value ? "true" : "false");
    // Unlike `change`, `select` runs only when the toggle goes on.
    if (value) select("true");
  });
  if (value) OnAnyControlUsed()(node);
  onValueChanged(value);
}

void Toggle::ShowState() {
  if (on) on->SetActive(isOn);
  if (off) off->SetActive(!isOn);
}

}  // namespace tovik
