#pragma once

#include <string_view>

namespace tovik {

/// Refuses texts that hold a listed word, letter for letter and also inside longer words.
class FilterSensitiveWords {
 public:
  /// Loads the shipped list. Until then every text passes.
  static void Init();
  /// One word a line.
  static void Load(std::string_view list);
  static bool IsContainSensitiveWords(std::string_view text);
};

}  // namespace tovik
