#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace tovik {

class Text;

/// Editable text, shown by its descendant "text", or "placeholder" while it is empty. The text is always valid UTF-8
/// and within the limit, however it was entered.
class InputField final : public Control, public KeyTarget {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  /// In characters; 0 for no limit.
  void SetLimit(int characters);

  void Focus();
  bool IsFocused() const;
  /// Puts the caret behind the last character.
  void MoveTextEnd();

  void OnPointerClick(const PointerEvent& event) override;
  void OnKey(Key key) override;
  void OnText(std::string_view typed) override;
  void OnFocusLost() override;

  Event<const std::string&> onValueChanged;
  /// The focus left the field, by Enter or otherwise.
  Event<const std::string&> onEndEdit;
  /// Enter was pressed in a field of one line; follows `onEndEdit`.
  Event<const std::string&> onSubmit;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;

  std::string Accepted(std::string_view input, std::string_view kept) const;
  void Replace(size_t from, size_t to, std::string_view with);
  void Submit();
  void Show();

  Ref<Text> label;
  Ref<Node> placeholder, caretNode;
  Handler change, end, submit;
  std::string text;
  /// Byte offsets of the caret and of the first character that is shown.
  size_t caret = 0, shownFrom = 0;
  double blinkStart = 0;
  int limit = 0;
  bool multiline = false, digitsOnly = false;
};

}  // namespace tovik
