#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/text/format.h"

namespace tovik {

/// The table of all texts that the player reads, merged by the build from `assets/words/`. Templates reach it with
/// "@key".
class Word {
 public:
  /// Loads the table now rather than at its first use.
  static void Init();
  /// The table as one object from key to text; empty until `Init`.
  static inline Json data;
  /// A missing key is a recorded error and gives the empty text; so does every key before `Init`, without an error.
  static std::string GetWord(std::string_view key);
  /// For a key that may well be missing, such as one from the server.
  static bool Has(std::string_view key);

  /// The word with its places filled: `Word::Format("H_start_level", 27)`.
  template <class... Values>
  static std::string Format(std::string_view key, const Values&... values) {
    return tovik::Format(GetWord(key), values...);
  }
};

}  // namespace tovik
