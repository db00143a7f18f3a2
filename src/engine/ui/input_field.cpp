/*
 * Edits a UTF-8 string at a caret kept as a byte offset. Typing, pasting, deleting and `SetText`
 * go through `Replace`, which filters the new part with `Accepted`, redraws, and tells the
 * handlers if the text changed; `SetTextWithoutNotify` filters too but stays silent. `Show`
 * derives the label, the placeholder, the caret node and the scrolling from the text, the caret
 * and the focus, so it has to follow a change of these.
 */
#include "engine/ui/input_field.h"

#include <glib.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace tovik {
namespace {

constexpr double kBlinkPeriod = 1.06;
constexpr float kCaretWidth = 3;
/// Bounds what a paste can bring into a field without a limit of its own.
constexpr int kMaxCharacters = 4000;

// Bytes of the form 10xxxxxx continue a character: in é, C3 A9, the first byte starts it and the
// second does not.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// Start of the character that ends at `at`, or 0 at the beginning. In "aé", three bytes long, 3
// gives 1.
size_t Before(std::string_view text, size_t at) {
  while (at > 0) {
    if (StartsCharacter(text[--at])) break;
  }
  return at;
}

size_t Behind(std::string_view text, size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && !StartsCharacter(text[at])) ++at;
  return at;
}

}  // namespace

TOVIK_COMPONENT(InputField);

void InputField::Bind(Binder& bind) {
  Control::Bind(bind);
  bind("text", label);
  bind.Optional("placeholder", placeholder);
  bind.Optional("caret", caretNode);
  bind("change", change);
  bind("end", end);
  bind("submit", submit);
  bind("limit", limit);
  bind("multiline", multiline);
  bind("digitsOnly", digitsOnly);
  bind.Setter<std::string>("value", [this](const std::string& value) { SetTextWithoutNotify(value); });
}

void InputField::OnCreate() {
  Control::OnCreate();
  TextStyle style = label->Style();
  style.wrap = multiline;
  style.shrink = style.markup = false;
  label->SetStyle(style);
  label->node->GetOrAdd<RectMask>();
  if (!caretNode) {
    // A sibling of the label, so the label's mask does not cut the caret.
    caretNode = Node::Create("caret", label->node->Parent());
    caretNode->Add<Image>()->SetColor(label->GetColor());
  }
  Show();
}

void InputField::OnDisable() {
  if (IsFocused()) SetFocus(nullptr);
}

void InputField::OnDestroy() {
  onValueChanged.Clear();
  onEndEdit.Clear();
  onSubmit.Clear();
}

void InputField::MoveTextEnd() {
  caret = text.size();
  Show();
}

bool InputField::IsFocused() const { return Focused().Get() == this; }

void InputField::Focus() {
  if (!IsInteractable() || !IsRunning()) return;
  SetFocus(this);
  caret = text.size();
  Show();
}

void InputField::OnFocusLost() {
  Show();
  // Closing a window is not the player finishing what was being typed in it.
  if (!IsRunning()) return;
  // A copy, so that both handlers get the same text even if the first one changes the field.
  const std::string finished = text;
  Guarded(node->name, [&] { end(finished); });
  onEndEdit(finished);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  // Has to be measured before `Focus`, which moves the caret to the end and may change `shownFrom`
  // through `Show`.
  const size_t tapped = shownFrom + label->IndexAt(event.LocalPosition(label->node));
  Focus();
  caret = std::min(tapped, text.size());
  Show();
}

void InputField::SetText(std::string_view value) { Replace(0, text.size(), value); }

void InputField::SetTextWithoutNotify(std::string_view value) {
  text = Accepted(value, {});
  caret = text.size();
  Show();
}

void InputField::SetLimit(int characters) {
  limit = characters;
  SetText(text);
}

/// The characters of `input` that may be added to `kept`.
std::string InputField::Accepted(std::string_view input, std::string_view kept) const {
  // Counted in characters, not bytes: with a limit of 5, "été" leaves room for 2.
  auto room = (limit > 0 ? limit : kMaxCharacters) - std::ranges::count_if(kept, StartsCharacter);
  std::string accepted;
  while (!input.empty() && room > 0) {
    // Broken or cut-off sequences come back as values that fail the validation, and then one byte
    // is skipped.
    const gunichar code = g_utf8_get_char_validated(input.data(), static_cast<gssize>(input.size()));
    const bool valid = g_unichar_validate(code);
    const size_t length = valid ? g_unichar_to_utf8(code, nullptr) : 1;
    if (valid && (digitsOnly ? code >= '0' && code <= '9' : !g_unichar_iscntrl(code) || (multiline && code == '\n'))) {
      accepted += input.substr(0, length);
      --room;
    }
    input.remove_prefix(length);
  }
  return accepted;
}

void InputField::Replace(size_t from, size_t to, std::string_view with) {
  // Erasing first frees room under the limit for the new part. `text` must not be overwritten
  // before `with` is read, because `SetLimit` passes a view of `text` itself.
  std::string edited = std::string(text).erase(from, to - from);
  const std::string added = Accepted(with, edited);
  edited.insert(from, added);
  const bool changed = std::exchange(text, edited) != edited;
  caret = from + added.size();
  Show();
  if (!changed) return;
  Guarded(node->name, [&] { change(edited); });
  onValueChanged(edited);
}

void InputField::OnText(std::string_view typed) {
  if (IsInteractable()) Replace(caret, caret, typed);
}

void InputField::OnKey(Key key) {
  if (!IsInteractable()) return SetFocus(nullptr);
  switch (key) {
    case Key::Back:
      return SetFocus(nullptr);
    case Key::Enter:
      return multiline ? OnText("\n") : Submit();
    case Key::Paste:
      return OnText(Clipboard::Get());
    case Key::Backspace:
      return Replace(Before(text, caret), caret, {});
    case Key::Delete:
      return Replace(caret, Behind(text, caret), {});
    case Key::Left:
      caret = Before(text, caret);
      break;
    case Key::Right:
      caret = Behind(text, caret);
      break;
    case Key::Home:
      caret = 0;
      break;
    case Key::End:
      caret = text.size();
      break;
  }
  Show();
}

void InputField::Submit() {
  // Copied before the focus goes, since that runs the end handlers, which may change the text.
  const std::string finished = text;
  SetFocus(nullptr);
  Guarded(node->name, [&] { submit(finished); });
  onSubmit(finished);
}

void InputField::Show() {
  const bool focused = IsFocused();
  shownFrom = 0;
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
  if (caretNode) caretNode->SetActive(focused);
  SetUpdating(focused);
  if (!focused) return;

  // What would push the caret out of the box is left out at the beginning.
  const Rect box = label->node->LocalRect(), wanted = label->CaretRect(caret), first = label->CaretRect(0);
  const float beyond = multiline ? box.min.y - wanted.min.y : wanted.min.x - box.max.x, line = wanted.Size().y;
  if (beyond > 0 && (multiline ? box.Size().y : box.Size().x) > 0) {
    // One line skips half a line height more than needed; several lines skip whole ones: a caret
    // 10 too low at a line height of 20 skips 20.
    const Vec2 skipped = multiline ? Vec2(0, -std::ceil(beyond / line) * line) : Vec2(beyond + line / 2, 0);
    // If this went past the caret, `caret - shownFrom` below would wrap around.
    shownFrom = std::min(label->IndexAt(first.Center() + skipped), caret);
    label->SetText(std::string_view(text).substr(shownFrom));
  }
  caretNode->SetSize({kCaretWidth, line * 0.85f});
  caretNode->SetPosition(label->node->ToWorld(label->CaretRect(caret - shownFrom).Center()));
  // Starts the blink anew, so the caret is visible right after an edit or a move.
  blinkStart = Clock::RealTime();
}

void InputField::OnUpdate() {
  caretNode->SetAlpha(std::fmod(Clock::RealTime() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2 ? 1 : 0);
}

}  // namespace tovik
