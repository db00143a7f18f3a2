/*
 * Shows a string in a node's box by way of a layout and a painted picture. Setters that change
 * something go through `Changed`, which drops the fitted layout; `Fitted` gets it again when it is
 * next needed. Layouts are in design units, so boxes are divided by `unit` on the way in and
 * results multiplied by it on the way out.
 */
#include "engine/ui/text.h"

#include "engine/render/camera.h"
#include "engine/templates/binder.h"
#include "engine/ui/text_picture.h"

namespace tovik {
namespace {

/// Where the lower left corner of the lines lies in `node`.
Vec2 CornerOf(const TextLayout& layout, const Node& node, Vec2 align, float unit) {
  // A layout of 120 by 40 centred in a box of 200 by 100, at a unit of 1, starts 40 from the left
  // and 30 from the bottom.
  return node.LocalRect().min + (node.Size() - layout.Size() * unit).Scaled(align);
}

}  // namespace

TOVIK_COMPONENT(Text);
TOVIK_COMPONENT(WorldText);

Text::Text() : Text(1) {}
Text::Text(float unit) : unit(unit) {}
Text::~Text() = default;
WorldText::WorldText() : Text(1 / kDesignUnitsPerWorldUnit) {}

void Text::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Changed();
}

void Text::SetStyle(const TextStyle& value) {
  if (std::exchange(style, value) != value) Changed();
}

void Text::SetFontSize(float size) {
  if (std::exchange(style.fontSize, size) != size) Changed();
}

void Text::SetOutlineColor(Color value) {
  if (std::exchange(style.outline, value) != value) Changed();
}

void Text::SetAlign(Vec2 fractions) {
  if (std::exchange(style.align, fractions) != fractions) Changed();
}

void Text::Changed() {
  fitted = nullptr;
  onChanged();
}

const TextLayout& Text::Fitted() const {
  const Vec2 box = node->Size() / unit;
  // Comparing the box here means that a resized node needs no call to `Changed`.
  if (!fitted || fitted->Box() != box) fitted = TextLayout::Get(text, style, box);
  return *fitted;
}

float Text::PreferredWidth() const { return text.empty() ? 0 : TextLayout::Get(text, style, {})->Size().x * unit; }

float Text::PreferredHeight() const {
  TextStyle fullSize = style;
  // Shrinking is off and the height has no limit; otherwise the result would depend on the height
  // the node has now.
  fullSize.shrink = false;
  return TextLayout::Get(text, fullSize, {node->Size().x / unit, 0})->Size().y * unit;
}

float Text::FittedFontSize() const { return Fitted().FontSize(); }

Rect Text::CaretRect(size_t byteIndex) const {
  const Rect caret = Fitted().Caret(byteIndex);
  const Vec2 corner = CornerOf(Fitted(), *node, style.align, unit);
  return {corner + caret.min * unit, corner + caret.max * unit};
}

size_t Text::IndexAt(Vec2 localPoint) const {
  return Fitted().IndexAt((localPoint - CornerOf(Fitted(), *node, style.align, unit)) / unit);
}

void Text::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Setter<std::string>("text", [&](const std::string& value) { SetText(value); });
  // The attributes are gathered in a copy, so the whole style brings at most one `onChanged`.
  TextStyle bound = style;
  bind("fontSize", bound.fontSize);
  bind("weight", bound.weight);
  bind.Setter<std::string>("align", [&](const std::string& value) { bound.align = ParseAlignment(value); });
  bind("lineSpacing", bound.lineSpacing);
  bind("wrap", bound.wrap);
  bind("shrink", bound.shrink);
  bind("underline", bound.underline);
  bind("markup", bound.markup);
  bind("outline", bound.outline);
  bind("outlineWidth", bound.outlineWidth);
  bind("shadow", bound.shadow);
  bind("shadowColor", bound.shadowColor);
  SetStyle(bound);
}

void Text::CopyLook(const Component& original) {
  Graphic::CopyLook(original);
  const auto& other = static_cast<const Text&>(original);
  SetText(other.text);
  SetStyle(other.style);
}

void Text::Draw(DrawList& list) const {
  if (text.empty()) return;
  if (!picture) picture = std::make_unique<TextPicture>();
  const Affine& world = node->World();
  // A text far out of sight, such as on a page not yet turned to, is neither set nor painted until it comes near.
  if (const Rect box = node->LocalRect(); box.Size().x > 0 && box.Size().y > 0) {
    // Half the box is added on each side, so a box of 200 by 100 is tested as 400 by 200. A box
    // with an empty side skips the test, as it does not tell how far the text reaches.
    const Vec2 margin = box.Size() / 2;
    if (!list.Shows(world, {box.min - margin, box.max + margin})) return;
  }
  // This call to `Fitted` also fills `fitted`, which is handed to the picture below, so it has to
  // come first.
  const Vec3 corner = world.Point(CornerOf(Fitted(), *node, style.align, unit));
  // The colour is painted in, so that outlines and emoji keep theirs; only fading is left to the device.
  list.SetTint(Color().WithAlpha(GetColor().a));
  picture->Draw(list, fitted, GetColor().WithAlpha(1), {world.xAxis * unit, world.yAxis * unit, world.zAxis, corner});
}

}  // namespace tovik
