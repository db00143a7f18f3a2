/*
 * Shows a choice among texts as rows cloned from a hidden item, with a backdrop behind them that
 * closes the list when tapped. The rows and the backdrop are kept in openNodes, which also tells
 * whether the list is open. Choosing a row closes the list and then goes through SetValue, which
 * tells listeners only if the value really changed.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tovik {
namespace {

constexpr int kListOrder = 30000;
constexpr Vec2 kLargerThanAnyScreen{20000, 20000};

}  // namespace

TOVIK_COMPONENT(Dropdown);

void Dropdown::Bind(Binder& bind) {
  Pressable::Bind(bind);
  bind("label", label);
  bind("list", list);
  bind("item", item);
  bind("change", change);
  bind.Setter<std::vector<std::string>>("options", [this](auto texts) { SetOptions(std::move(texts)); });
  bind.Setter<int>("value", [this](int index) { SetValueWithoutNotify(index); });
}

void Dropdown::OnCreate() {
  Pressable::OnCreate();
  item->SetActive(false);
  list->SetActive(false);
  list->GetOrAdd<Canvas>()->SetSortingOrder(kListOrder);
  CatchInput(list);
}

void Dropdown::OnDisable() {
  Pressable::OnDisable();
  Close();
}

void Dropdown::OnDestroy() {
  Pressable::OnDestroy();
  onValueChanged.Clear();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  // Open rows hold indexes into the old options, so they go before the options are replaced.
  Close();
  options = std::move(texts);
  // Clamps the old choice to the new options and refreshes the label without telling listeners.
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  if (value == before) return;
  Guarded(node->name, [&] { change(std::to_string(value)); });
  onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With 3 options an index of 7 becomes 2. Without options the upper bound is -1, and the outer
  // max makes it 0.
  value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  label->SetText(SelectedText());
}

std::string Dropdown::SelectedText() const { return options.empty() ? "" : options[value]; }

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

void Dropdown::Open() {
  if (!openNodes.empty() || options.empty()) return;
  list->SetActive(true);
  AddBackdrop();
  for (int index = 0; index < static_cast<int>(options.size()); ++index) AddRow(index);
}

void Dropdown::AddBackdrop() {
  const Ref<Node> backdrop = openNodes.emplace_back(Node::Create("backdrop", node));
  backdrop->SetSize(kLargerThanAnyScreen);
  // One below the list's order, so that the rows stay in front of the backdrop.
  backdrop->Add<Canvas>()->SetSortingOrder(kListOrder - 1);
  backdrop->Add<Button>()->onClick.Add(this, [this] { Close(); });
}

void Dropdown::AddRow(int index) {
  const Ref<Node> row = openNodes.emplace_back(item->Clone());
  row->name = fmt::format("item{}", index);
  row->SetActive(true);
  row->GetInChildren<Text>()->SetText(options[index]);
  if (const Ref<Node> mark = row->FindDeep("on")) mark->SetActive(index == value);
  row->GetOrAdd<Button>()->onClick.Add(this, [this, index] {
    // Closed before the value changes, so handlers of the change find the list shut and may open
    // it again.
    Close();
    SetValue(index);
  });
}

void Dropdown::Close() {
  list->SetActive(false);
  // The member is emptied first, so the list counts as closed before a node is destroyed.
  // References whose node is already gone are skipped.
  for (const Ref<Node> open : std::exchange(openNodes, {})) {
    if (open) open->Destroy();
  }
}

}  // namespace tovik
