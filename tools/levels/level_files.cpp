/*
 * Moves level sources between files and a map sorted by level, and measures the boards inside
 * them. Reading splits files at their `level` lines, and writing puts those lines back. Board
 * lines start with a bar; the comparison and the item share both cut it off and treat plain cubes
 * of any colour as the same.
 */
#include "tools/levels/level_files.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace tovik::levels {
namespace {

/// Boards of a shape that differ in fewer cells are alike.
constexpr int kFewestDifferences = 8;
/// What an item that makes goal pieces counts for.
constexpr float kMakerWeight = 4;

// A cube under a lock, such as ".*", is not plain and so counts as an item.
bool IsPlainCube(std::string_view token) {
  return token == "." || token == "," || (token.size() == 1 && std::string_view("yrbgpo").find(token[0]) != token.npos);
}

std::string FileOf(LevelId id) {
  if (id.IsHandMade()) return "hand_made.txt";
  // Subtracting 1 first keeps round numbers in their own hundred: level 100 goes to 0001-0100 and
  // level 101 to 0101-0200.
  const int hundred = (id.number - 1) / 100 * 100;
  return id.isSide ? "side.txt" : fmt::format("{:04}-{:04}.txt", hundred + 1, hundred + 100);
}

std::string LinesWhere(std::string_view text, bool (*keeps)(std::string_view)) {
  std::string result;
  for (const std::string_view line : Split(text, "\n")) {
    if (keeps(line)) result.append(line).push_back('\n');
  }
  return result;
}

}  // namespace

// Lines ahead of a file's first `level` line, such as the heading comment, are dropped. An
// unreadable file counts as empty, while a bad level number throws.
LevelTexts ReadLevelFiles(const std::filesystem::path& folder) {
  LevelTexts texts;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string file = ReadFile(entry.path()).value_or("");
    std::string* text = nullptr;
    for (const std::string_view line : Split(file, "\n")) {
      if (line.starts_with("level ")) {
        // A level that turns up twice has its lines joined under one entry.
        text = &texts[LevelId::Parse(Trim(line.substr(6)))];
      } else if (text) {
        text->append(line).push_back('\n');
      }
    }
  }
  return texts;
}

// Each file named by a level in `texts` is written whole, so `texts` must hold all the levels of
// that file, not just the changed ones.
void WriteLevelFiles(const std::filesystem::path& folder, const LevelTexts& texts) {
  std::map<std::string, std::string> files;
  for (const auto& [id, text] : texts) {
    std::string& file = files[FileOf(id)];
    if (file.empty()) {
      file = id.IsHandMade() ? "// Written by hand; `tovik-levels tune` sets the moves and stars.\n"
                             : "// Made by `tovik-levels generate`.\n";
    }
    file += fmt::format("\nlevel {}\n{}", id.Text(), text);
  }
  for (const auto& [name, file] : files) WriteFile(folder / name, file, Durability::Cached);
}

std::string BoardOf(std::string_view text) {
  return LinesWhere(text, [](std::string_view line) { return line.starts_with('|'); });
}

std::string BodyOf(std::string_view text) {
  return LinesWhere(text,
                    [](std::string_view line) { return !line.starts_with("moves ") && !line.starts_with("stars "); });
}

// Every line must begin with the bar, as those from `BoardOf` do.
BoardSet::Grid BoardSet::GridOf(std::string_view board) {
  Grid grid;
  for (const std::string_view line : Split(board, "\n")) {
    std::vector<std::string>& row = grid.emplace_back();
    for (const std::string_view token : Split(line.substr(1))) row.emplace_back(IsPlainCube(token) ? "." : token);
  }
  return grid;
}

// Boards of different shape are never alike; in one shape, 7 differing cells still count as alike
// and 8 do not.
bool BoardSet::AreAlike(const Grid& a, const Grid& b) {
  if (a.size() != b.size()) return false;
  int differences = 0;
  for (size_t row = 0; row < a.size(); ++row) {
    if (a[row].size() != b[row].size()) return false;
    for (size_t column = 0; column < a[row].size(); ++column) differences += a[row][column] != b[row][column];
  }
  return differences < kFewestDifferences;
}

bool BoardSet::HasLike(std::string_view board) const {
  const Grid grid = GridOf(board);
  return std::ranges::any_of(grids, [&](const Grid& other) { return AreAlike(grid, other); });
}

bool BoardSet::Insert(std::string_view board) {
  if (HasLike(board)) return false;
  grids.push_back(GridOf(board));
  return true;
}

// With 50 cells, 10 crates and 2 carrots the share is (10 + 2 * 4) / 50 = 0.36, so makers can push
// it above 1.
float ItemShare(std::string_view board) {
  constexpr std::string_view kMakers[] = {"ha", "bh", "f>", "f<", "bm"};
  int cells = 0;
  float items = 0;
  for (const std::string_view line : Split(board, "\n")) {
    for (const std::string_view token : Split(line.substr(1))) {
      // This token takes no part in the share, neither as a cell nor as an item.
      if (token == "#") continue;
      ++cells;
      if (!IsPlainCube(token)) items += std::ranges::count(kMakers, token) > 0 ? kMakerWeight : 1;
    }
  }
  return cells > 0 ? items / cells : 0;
}

}  // namespace tovik::levels
