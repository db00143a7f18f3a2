#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// Refuses texts that hold a listed word, letter for letter and also inside longer words.
class FilterSensitiveWords {
 public:
  /// The lines of the list; none until a list with words in it was loaded.
  static inline std::optional<std::vector<std::string>> sensitiveWordsArray;
  static constexpr std::string_view ReplaceValue = "*";
  /// The words by their first byte, each list in the order of the file.
  static inline std::map<char, std::vector<std::string>> keyDict;

  /// Loads the shipped list. Until then every text passes.
  static void Init();
  /// One word a line.
  static void Load(std::string_view list);
  /// The second text is not looked at.
  static bool IsContainSensitiveWords(std::string_view text, std::string_view SensitiveWords = "");
};

}  // namespace tovik
