#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace tovik {

/// Turns the text that levels are written in (docs/levels.md) into level documents. The bake uses it for the shipped
/// levels, and tests for their boards.
class LevelSource {
 public:
  struct Error : std::invalid_argument {
    Error(int line, const std::string& message) : invalid_argument(message), line(line) {}
    int line;
  };
  struct Entry {
    /// "0007", or "b0003" for a side level.
    std::string fileName;
    int line = 0;
    Json document;
  };

  /// Each level of a file, from its `level` line to the next. Throws `Error`.
  static std::vector<Entry> CompileAll(std::string_view text);
  /// One level, which needs no `level` line.
  static Json Compile(std::string_view text);
  /// The cell id of a token such as "r" or "c2"; throws on one that names nothing.
  static int IdOf(std::string_view token);
};

}  // namespace tovik
