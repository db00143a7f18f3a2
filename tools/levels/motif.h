#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovik::levels {

/// A layout without items; see motifs.txt.
struct Motif {
  static std::vector<Motif> ReadAll(std::string_view text);

  std::string name;
  /// From the top, a character a cell.
  std::vector<std::string> rows;
};

}  // namespace tovik::levels
