#include "framework/text/input_regex.h"

#include "engine/ui/input_field.h"
#include "framework/facade/unity_facade.h"

namespace tovik {
namespace {

/// What a name may not hold, in the order they are removed.
constexpr std::string_view kBadChars = R"(@,*,#,€,£,',--,^,<,>,|,[,],{,},","")";

}  // namespace

TOVIK_COMPONENT(InputRegex);

void InputRegex::Bind(Binder& bind) {
  bind.Optional("txt_Content", txt_Content);
  bind.Optional("txtContent", txtContent);
  bind.Optional("btnNext", btnNext);
  bind.Optional("btnDisable", btnDisable);
  bind("OnInputChange", &InputRegex::OnInputChange);
}

bool InputRegex::IsSpace(std::string_view nameSpace) { return Trim(nameSpace).empty(); }

std::string InputRegex::Delete(std::string_view str) const {
  return Regx4.IsMatch(str) ? Regx4.Replace(str, "") : std::string(str);
}

bool InputRegex::ChkBadChar(std::string_view str) {
  if (str.empty()) return false;
  return std::ranges::any_of(Split(kBadChars, ","), [&](std::string_view bad) { return str.find(bad) != str.npos; });
}

std::string InputRegex::ReplaceBadChar(std::string_view str) {
  std::string text(str);
  for (std::string_view bad : Split(kBadChars, ",")) {
    for (size_t at; (at = text.find(bad)) != text.npos;) text.erase(at, bad.size());
  }
  return text;
}

void InputRegex::OnInputChange() {
  const Ref<InputField> field = txtContent ? txtContent : node->Get<InputField>();
  // Without notifying, since the field's owner would call back in here and strip a character each time.
  if (!txt_Content) {
    const std::string text = field->GetText();
    if (IsSpace(text)) {
      field->SetTextWithoutNotify("");
    } else if (!Regx.IsMatch(text)) {
      ShowToast(Parse<std::string>("@Enter_name_unEn"));
      // Emoji go as well: the warning alone would not keep them out of a name.
      field->SetTextWithoutNotify(Regx3.Replace(Delete(text), ""));
    } else if (Regx2.IsMatch(text)) {
      ShowToast(Parse<std::string>("@Enter_name_unEn"));
      field->SetTextWithoutNotify(text.substr(0, text.size() - 1));
    } else if (Regx3.IsMatch(text)) {
      ShowToast(Parse<std::string>("@Enter_name_unEn"));
      field->SetTextWithoutNotify(Regx3.Replace(text, ""));
    }
  }
  // Counted once the text is corrected, as the field would call back after a correction.
  static const Regex threeCharacters("(?s).{3}");
  const bool isLongEnough = threeCharacters.IsMatch(field->GetText());
  if (btnNext) btnNext->SetActive(isLongEnough);
  if (btnDisable) btnDisable->SetActive(!isLongEnough);
}

bool CommonRegex::TestNameLegal(std::string_view text) {
  static const Regex legal(R"(^[\da - zA - Z \x21 -\x2f\x3a -\x40\x5b -\x60\x7B -\x7F]*$)");
  return legal.IsMatch(text);
}

}  // namespace tovik
