/*
 * Lists the tuned values of a chosen animation as rows with a text field, and writes the typed
 * numbers back to the live variables. The constructor sorts the animation names by group for two
 * dropdowns. A change of group refills the second dropdown, and that leads on to OnValueChange,
 * which rebuilds the rows. The rows are reused through a pool, and OnClickSetBtn reads the active
 * ones, matches them to the entries by key and hides the panel.
 */
#include "level_screens/debug/ani_adjust_tool.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "shell/login/shell_facade.h"

namespace tovik {
namespace {

/// Where the first row stands in the list, and how far each next one stands below it.
constexpr float kFirstRowY = 320, kRowStep = 40;

}  // namespace

/// One row of the tool.
class AniAdjuseCell final : public Component {
 public:
  // Needs dataKey and dataValue to be set first. The input is emptied because a reused row may
  // still hold text typed for another value, and OnClickSetBtn skips a row whose text is empty.
  void InitShow() {
    node->name = dataKey;
    keyText->SetText(dataKey);
    defaultText->SetText(fmt::format("{}", dataValue));
    inputText->SetText("");
  }
  /// The typed text.
  const std::string& GetDataNewValue() {
    newValue = inputText->GetText();
    return newValue;
  }

  std::string dataKey;
  float dataValue = 0;
  std::string newValue;

 private:
  void Bind(Binder& bind) override {
    bind("keyText", keyText);
    bind("defaultText", defaultText);
    bind("inputText", inputText);
  }

  Ref<Text> keyText, defaultText;
  Ref<InputField> inputText;
};

TOVIK_COMPONENT(AniAdjuseCell);
TOVIK_COMPONENT(AniAdjustTool);

AniAdjustTool::AniAdjustTool() {
  for (const TunedAnimation& animation : TunedAnimations()) {
    // Only the last group is compared, so the table must keep the animations of a group together.
    // A group that came up again later would get a second entry.
    if (typeSelectDic.empty() || typeSelectDic.back().first != animation.group) {
      typeSelectDic.emplace_back(animation.group, std::vector<std::string>());
    }
    typeSelectDic.back().second.emplace_back(animation.name);
  }
}

std::span<const TunedValue> AniAdjustTool::GetDataDic(std::string_view aniName) {
  for (const TunedAnimation& animation : TunedAnimations()) {
    if (animation.name == aniName) return animation.values;
  }
  return {};
}

void AniAdjustTool::Bind(Binder& bind) {
  bind("aniTypeSelect_1", aniTypeSelect_1);
  bind("aniTypeSelect_2", aniTypeSelect_2);
  bind("cellPre", cellPre);
  bind("content", content);
  bind("OnGroupChange", &AniAdjustTool::OnGroupChange);
  bind("OnValueChange", &AniAdjustTool::OnValueChange);
  bind("OnClickSetBtn", &AniAdjustTool::OnClickSetBtn);
  bind("OnClickClose", &AniAdjustTool::OnClickClose);
}

void AniAdjustTool::OnShow() {
  std::vector<std::string> groups;
  for (const auto& [group, names] : typeSelectDic) groups.push_back(group);
  aniTypeSelect_1->SetOptions(groups);
  aniTypeSelect_1->SetValueWithoutNotify(0);
  OnGroupChange();
}

// Without this a tester could reach only the animations of the first group.
void AniAdjustTool::OnGroupChange() {
  for (const auto& [group, names] : typeSelectDic) {
    if (group == aniTypeSelect_1->SelectedText()) aniTypeSelect_2->SetOptions(names);
  }
  // The selection is set silently and OnValueChange is then called by hand, so the rows are
  // rebuilt even when the index was 0 already.
  aniTypeSelect_2->SetValueWithoutNotify(0);
  OnValueChange();
}

void AniAdjustTool::OnValueChange() {
  // The pool is built anew from the children of the content node, after hiding them all. Rows
  // beyond the length of the new list stay hidden and wait there for a longer one.
  cellListPool.clear();
  for (const Ref<Node> row : content->Children()) {
    row->SetActive(false);
    if (const Ref<AniAdjuseCell> cell = row->Get<AniAdjuseCell>()) cellListPool.push_back(cell);
  }
  int k = 0;
  for (const TunedValue& entry : GetDataDic(aniTypeSelect_2->SelectedText())) {
    const Ref<AniAdjuseCell> cell = TakeCell();
    cell->SetActive(true);
    // Rows go downwards: the first stands at 320, the second at 280 and the third at 240.
    cell->node->SetLocalPosition({0, kFirstRowY - kRowStep * static_cast<float>(k++), 0});
    cell->node->SetScale(1);
    cell->dataKey = entry.key;
    cell->dataValue = *entry.value;
    cell->InitShow();
  }
}

Ref<AniAdjuseCell> AniAdjustTool::TakeCell() {
  if (cellListPool.empty()) return cellPre->Clone(content)->Get<AniAdjuseCell>();
  const Ref<AniAdjuseCell> cell = cellListPool.back();
  cellListPool.pop_back();
  return cell;
}

void AniAdjustTool::OnClickSetBtn() {
  if (!ShellFacade::IsDebug) return;
  const std::span<const TunedValue> dictionary = GetDataDic(aniTypeSelect_2->SelectedText());
  for (const Ref<Node> row : content->Children()) {
    const Ref<AniAdjuseCell> cell = row->Get<AniAdjuseCell>();
    // A hidden row may still carry the key and text of an earlier animation, so it is passed over.
    // GetDataNewValue also refreshes newValue, which is parsed below.
    if (!row->IsActiveSelf() || !cell || cell->GetDataNewValue().empty()) continue;
    // A text that is not a number is left out.
    const std::optional<double> number = ToNumber(cell->newValue);
    // The check is made on the float, since a number such as 1e39 is finite as a double but too
    // large for a float.
    if (!number || !std::isfinite(static_cast<float>(*number))) continue;
    for (const TunedValue& entry : dictionary) {
      if (entry.key == cell->dataKey) *entry.value = static_cast<float>(*number);
    }
  }
  SetActive(false);
}

}  // namespace tovik
