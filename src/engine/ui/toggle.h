#pragma once

#include "engine/ui/control.h"

namespace tovik {

class Toggle;

/// Keeps at most one of the toggles under its node on.
class ToggleGroup final : public Component {
 public:
  /// None when all are off.
  Ref<Toggle> Selected() const;
  /// In tree order, hidden ones included.
  std::vector<Ref<Toggle>> Toggles() const;
  void SetAllOff();

  /// Whether a tap on the selected toggle switches it off.
  bool allowSwitchOff = false;

 private:
  void Bind(Binder& bind) override;
};

/// A check box, switch or tab. It shows its descendant "on" or "off", and reports each change to its template's
/// `change` handler and then to `onValueChanged`. In a group, the toggle that goes off reports first.
class Toggle : public Pressable {
 public:
  bool IsOn() const { return isOn; }
  void SetOn(bool value) { Set(value, true); }
  void SetOnWithoutNotify(bool value) { Set(value, false); }
  /// The nearest group above, unless the template says `grouped="false"`.
  Ref<ToggleGroup> Group() const;

  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

 protected:
  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Set(bool value, bool notify);
  void ShowState();

  Ref<Node> on, off;
  Handler change, select;
  bool isOn = false;
  bool grouped = true;
};

}  // namespace tovik
