#pragma once

#include <string_view>

#include "framework/constants/code_types.h"

namespace tovik {

/// How one kind of chest is shown and reported.
struct ChestKind {
  enum class Style {
    /// Flies in from its button in the hall. Only these chests offer an advertisement.
    Flying,
    /// Drops in before a backdrop of its own.
    Box,
    CardsOnly,
  };

  /// Any other source is a box without a name.
  static ChestKind Of(KvConst::PROP_FROM from);

  KvConst::PROP_FROM from = {};
  Style style = Style::Box;
  /// The source in the economy records.
  std::string_view biKey;
  std::string_view titleWord = "Chest_title_month";
};

}  // namespace tovik
