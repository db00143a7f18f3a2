#pragma once

#include "engine/core/math.h"

namespace tovik {

/// How a text is set. Lengths are in design units.
struct TextStyle {
  /// That of words in `<b>`.
  static constexpr int kBoldWeight = 900;

  float fontSize = 30;
  /// From 100 to 900.
  int weight = 800;
  /// Where the text lies in its box: (0, 0) is the lower left.
  Vec2 align{0.5, 0.5};
  /// Multiplies the distance between lines.
  float lineSpacing = 1;
  /// Breaks lines at the box's width, if it has one.
  bool wrap = true;
  /// Makes the letters as much smaller as it takes to stay in the box.
  bool shrink = true;
  bool underline = false;
  /// Obeys `<color=…>`, `<size=…>`, `<b>` and `<i>`, and drops `<material…>`. Never for text that players wrote.
  bool markup = false;

  /// Transparent for no outline.
  Color outline{0, 0, 0, 0};
  /// How far the outline reaches beyond the letters; negative for a tenth of the font size.
  float outlineWidth = -1;
  /// How far the shadow falls; negative for a little under an outline and none without.
  float shadow = -1;
  /// Transparent for the outline's colour, or a soft black.
  Color shadowColor{0, 0, 0, 0};

  bool operator==(const TextStyle&) const = default;
};

}  // namespace tovik
