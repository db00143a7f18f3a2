#include "framework/text/input_regex.h"

#include "engine/text/regex.h"
#include "engine/ui/input_field.h"
#include "framework/facade/unity_facade.h"

namespace tovik {
namespace {

/// The text without what a name may not hold, or nothing when there is no fault to warn of.
std::optional<std::string> Corrected(const std::string& text) {
  static const Regex notAscii(R"([^\x20-\x7F])");
  // Ideographs and everything beyond the basic plane; an accented letter draws the warning but stays.
  static const Regex refused(R"([\x{4e00}-\x{9fa5}\x{10000}-\x{10FFFF}])");
  if (notAscii.IsMatch(text)) return refused.Replace(text, "");
  if (text.find("  ") != text.npos) return text.substr(0, text.size() - 1);
  return std::nullopt;
}

}  // namespace

TOVIK_COMPONENT(InputRegex);

void InputRegex::Bind(Binder& bind) {
  bind.Optional("txtContent", txtContent);
  bind.Optional("btnNext", btnNext);
  bind.Optional("btnDisable", btnDisable);
  bind("buttonsOnly", buttonsOnly);
  bind("OnInputChange", &InputRegex::OnInputChange);
}

void InputRegex::OnInputChange() {
  const Ref<InputField> field = txtContent ? txtContent : node->Get<InputField>();
  if (!buttonsOnly) {
    // Without notifying, since the field's owner would call back in here and strip a character each time.
    if (Trim(field->GetText()).empty()) {
      field->SetTextWithoutNotify("");
    } else if (const std::optional<std::string> corrected = Corrected(field->GetText())) {
      ShowToast(Parse<std::string>("@Enter_name_unEn"));
      field->SetTextWithoutNotify(*corrected);
    }
  }
  static const Regex threeCharacters("(?s).{3}");
  const bool isLongEnough = threeCharacters.IsMatch(field->GetText());
  if (btnNext) btnNext->SetActive(isLongEnough);
  if (btnDisable) btnDisable->SetActive(!isLongEnough);
}

}  // namespace tovik
