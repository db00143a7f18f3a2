#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tovik {

/// A text with its tags taken out. Tags that are unknown or malformed stay as text; unclosed ones last to the end.
struct Markup {
  /// The bytes that one pair of tags enclosed. Later spans lie inside or after earlier ones.
  struct Span {
    size_t begin = 0, end = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false, italic = false;
  };

  static Markup Parse(std::string_view source);

  std::string text;
  std::vector<Span> spans;
};

}  // namespace tovik
