#include "level_screens/debug/ani_adjust_tool.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "level_screens/debug/tuned_animations.h"
#include "shell/login/shell_facade.h"

namespace tovik {

/// One row of the tool.
class AniAdjuseCell final : public Component {
 public:
  void InitShow(const TunedValue& tuned) {
    data = tuned;
    node->name = Split(tuned.key, ":").back();
    keyText->SetText(node->name);
    defaultText->SetText(fmt::format("{}", *tuned.value));
  }
  /// Stores the typed text, if that is a number.
  void Apply() const {
    const std::optional<double> number = ToNumber(inputText->GetText());
    if (number && std::isfinite(static_cast<float>(*number))) *data.value = static_cast<float>(*number);
  }

 private:
  void Bind(Binder& bind) override {
    bind("keyText", keyText);
    bind("defaultText", defaultText);
    bind("inputText", inputText);
  }

  Ref<Text> keyText, defaultText;
  Ref<InputField> inputText;
  TunedValue data;
};

TOVIK_COMPONENT(AniAdjuseCell);
TOVIK_COMPONENT(AniAdjustTool);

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

void AniAdjustTool::OnCreate() {
  std::vector<std::string> groups;
  for (const TunedAnimation& animation : TunedAnimations()) {
    if (groups.empty() || groups.back() != animation.group) groups.emplace_back(animation.group);
  }
  aniTypeSelect_1->SetOptions(groups);
  OnGroupChange();
}

void AniAdjustTool::OnGroupChange() {
  std::vector<std::string> names;
  for (const TunedAnimation& animation : TunedAnimations()) {
    if (animation.group == aniTypeSelect_1->SelectedText()) names.emplace_back(animation.name);
  }
  aniTypeSelect_2->SetOptions(names);
  aniTypeSelect_2->SetValueWithoutNotify(0);
  OnValueChange();
}

void AniAdjustTool::OnValueChange() {
  content->DestroyChildren();
  cells.clear();
  for (const TunedAnimation& animation : TunedAnimations()) {
    if (animation.name != aniTypeSelect_2->SelectedText()) continue;
    for (const TunedValue& value : animation.values) {
      const Ref<AniAdjuseCell> cell = cells.emplace_back(cellPre->Clone(content)->Get<AniAdjuseCell>());
      cell->SetActive(true);
      cell->InitShow(value);
    }
  }
}

void AniAdjustTool::OnClickSetBtn() {
  if (!ShellFacade::IsDebug) return;
  for (const Ref<AniAdjuseCell> cell : cells) cell->Apply();
  SetActive(false);
}

}  // namespace tovik
