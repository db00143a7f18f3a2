#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/levels/level_id.h"

namespace tovik::levels {

/// The source of each level, without its `level` line.
using LevelTexts = std::map<LevelId, std::string>;

LevelTexts ReadLevelFiles(const std::filesystem::path& folder);
/// The hand-made levels go to one file, the others to a file for each hundred.
void WriteLevelFiles(const std::filesystem::path& folder, const LevelTexts& texts);

/// The rows of a source.
std::string BoardOf(std::string_view text);
/// A source without its `moves` and `stars` lines.
std::string BodyOf(std::string_view text);

/// The boards of levels, which a new one must not resemble: plain cubes count as alike whatever their colour, and
/// boards of one shape as alike unless enough of their cells differ.
class BoardSet {
 public:
  bool HasLike(std::string_view board) const;
  /// False, and leaves it out, if it has one like it already.
  bool Insert(std::string_view board);

 private:
  using Grid = std::vector<std::vector<std::string>>;
  static Grid GridOf(std::string_view board);
  static bool AreAlike(const Grid& a, const Grid& b);

  std::vector<Grid> grids;
};

/// The share of a board's cells that hold items, where one that makes goal pieces counts as several.
float ItemShare(std::string_view board);

}  // namespace tovik::levels
