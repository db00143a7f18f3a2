#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace tovik {

class Text;

/// A choice among texts. A tap shows its descendant "list" above everything, with one copy of "item" for each option.
class Dropdown final : public Pressable {
 public:
  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);
  int Value() const { return value; }
  /// Clamped to the options.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  /// Empty without options.
  std::string SelectedText() const;

  void Open();
  void Close();
  void OnPointerClick(const PointerEvent& event) override;

  Event<int> onValueChanged;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void AddRow(int index);
  void AddBackdrop();

  Ref<Text> label;
  Ref<Node> list, item;
  /// What exists only while the list is open.
  std::vector<Ref<Node>> openNodes;
  Handler change;
  std::vector<std::string> options;
  int value = 0;
};

}  // namespace tovik
