#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace tovik {

class TextLayout;
class TextPicture;

/// A text in the node's rectangle; a side of 0 sets no limit. The colour is that of the letters. Nothing is laid out
/// until the text is measured or drawn, and measures are the same with and without drawing.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  void SetText(std::integral auto number) { SetText(std::to_string(number)); }

  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& value);
  float FontSize() const { return style.fontSize; }
  void SetFontSize(float size);
  void SetOutlineColor(Color value);
  void SetAlign(Vec2 fractions);

  /// The width of the longest line, neither wrapped nor shrunk.
  float PreferredWidth() const;
  /// The height when wrapped at the node's width and not shrunk.
  float PreferredHeight() const;
  /// The font size after shrinking.
  float FittedFontSize() const;

  /// The line (no width) before that byte of a text without markup, in the node's units.
  Rect CaretRect(size_t byteIndex) const;
  /// The caret position nearest to a point in the node's units.
  size_t IndexAt(Vec2 localPoint) const;

  /// After the text or its style has changed.
  Event<> onChanged;

 protected:
  /// `unit` is how many of the node's units make a design unit.
  explicit Text(float unit);

  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;
  void Draw(DrawList& list) const override;

 private:
  void Changed();
  const TextLayout& Fitted() const;

  std::string text;
  TextStyle style;
  float unit;
  mutable std::shared_ptr<const TextLayout> fitted;
  mutable std::unique_ptr<TextPicture> picture;
};

/// A text among world sprites: its node is in world units, its style still in design units.
class WorldText final : public Text {
 public:
  WorldText();
};

}  // namespace tovik
