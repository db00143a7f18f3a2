/*
 * Fills a layout with tokens and prints it as the rows of a level. Callers ask for candidate
 * cells, narrow them down to a number and put tokens there. A cell that gets a token other than
 * `.` is no longer free, so later questions leave it out and the order of placing matters. Rows
 * count from the bottom in the grid but from the top in motifs and in the printed text, so both
 * the constructor and `Text` walk them backwards.
 */
#include "tools/levels/sketch.h"

namespace tovik::levels {
namespace {

constexpr size_t kShortestColumn = 5;

bool Has(const Cells& cells, Cell cell) { return std::ranges::count(cells, cell) > 0; }

// Goes up one column after the other: 2 columns by 3 rows from (0, 0) give (0, 0), (0, 1), (0, 2),
// then (1, 0) and so on. `Column` relies on this to list its cells from the lowest up.
Cells Covered(Cell corner, Cell size) {
  Cells cells;
  for (int i = 0; i < size.column * size.row; ++i)
    cells.push_back({corner.column + i / size.row, corner.row + i % size.row});
  return cells;
}

}  // namespace

// The first row sets the width for the whole board. A motif without rows throws here, and a row
// shorter than the first makes `at` throw later.
Sketch::Sketch(const Motif& motif, bool mirrored) : width(motif.rows.at(0).size()), height(motif.rows.size()) {
  for (auto row = motif.rows.rbegin(); row != motif.rows.rend(); ++row) {
    const std::string reversed(row->rbegin(), row->rend());
    // A single row that differs from its reverse makes the whole sketch asymmetric.
    isSymmetric &= reversed == *row;
    std::vector<Place>& places = grid.emplace_back();
    for (const char letter : mirrored ? reversed : *row) places.push_back({letter, letter == '#' ? "#" : "."});
  }
}

bool Sketch::Exists(Cell cell) const {
  return cell.column >= 0 && cell.column < width && cell.row >= 0 && cell.row < height && At(cell).letter != '#';
}

Cells Sketch::Column(int column) const {
  Cells cells = Covered({column, 0}, {1, height});
  std::erase_if(cells, [&](Cell cell) { return !Exists(cell); });
  return cells;
}

Cells Sketch::Zone(std::string_view letters) const {
  Cells cells = Covered({0, 0}, {width, height});
  std::erase_if(cells, [&](Cell cell) { return !IsFree(cell) || letters.find(At(cell).letter) == letters.npos; });
  return cells;
}

Cells Sketch::Tops(int depth) const {
  Cells tops;
  for (int column = 0; column < width; ++column) {
    const Cells cells = Column(column);
    // A block cannot fall past a hole beside it.
    const bool isBroken = depth > 1 && !cells.empty() && cells.back().row - cells.front().row + 1 != std::ssize(cells);
    if (cells.size() < kShortestColumn || isBroken) continue;
    // Steps back from the highest cell, so `depth` must not exceed the length of the column; up to
    // 5 it cannot. Occupied cells are dropped afterwards and no lower ones take their place.
    std::copy_if(cells.end() - depth, cells.end(), std::back_inserter(tops), [&](Cell cell) { return IsFree(cell); });
  }
  return tops;
}

Cells Sketch::Feet() const {
  Cells feet;
  for (int column = 0; column < width; ++column) {
    const Cells cells = Column(column);
    // The length is tested first, which makes both indexes valid. A hole right above the lowest
    // cell rules the column out.
    if (cells.size() >= kShortestColumn && IsFree(cells[0]) && cells[1].row == cells[0].row + 1)
      feet.push_back(cells[0]);
  }
  return feet;
}

int Sketch::Depth(Cell cell) const {
  // More than any distance on the board; it remains when the layout has no `.` at all.
  int depth = width + height;
  for (const Cell other : Covered({0, 0}, {width, height})) {
    // Asks for the letter, not the token, so the depth stays the same while the board fills up.
    if (At(other).letter == '.')
      depth = std::min(depth, std::abs(other.column - cell.column) + std::abs(other.row - cell.row));
  }
  return std::max(depth, 1);
}

bool Sketch::IsOfWholePieces(const Cells& cells) const {
  // Diagonal neighbours do not count, a lone cell fails, and an empty list passes.
  return std::ranges::all_of(cells, [&](Cell a) {
    return std::ranges::any_of(cells,
                               [&](Cell b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row) == 1; });
  });
}

std::vector<int> Sketch::ColumnsOf(std::string_view token) const {
  std::vector<int> columns;
  for (int column = 0; column < width; ++column) {
    // Only the first two characters count: `ab1` also finds a column with `ab2`.
    if (std::ranges::any_of(Column(column), [&](Cell cell) { return At(cell).token.starts_with(token.substr(0, 2)); }))
      columns.push_back(column);
  }
  return columns;
}

// On a symmetric board a cell is taken with its mirror image or not at all; a cell on the middle
// column is its own mirror and counts once. With width 7 and `most` 3, column 1 brings column 5
// along, and then only a cell of column 3 still fits. The result can therefore be smaller than
// `most` even when cells are left.
Cells Sketch::SomeOf(Cells cells, int most, Rng& rng) const {
  rng.Shuffle(cells);
  Cells chosen;
  for (const Cell cell : cells) {
    const Cell mirror{width - 1 - cell.column, cell.row};
    const Cells pair = isSymmetric && mirror != cell ? Cells{cell, mirror} : Cells{cell};
    if (Has(chosen, cell) || !Has(cells, pair.back()) || std::ssize(chosen) + std::ssize(pair) > most) continue;
    chosen.insert(chosen.end(), pair.begin(), pair.end());
  }
  return chosen;
}

Cells Sketch::Blocks(Cells zone, Cell size, int most) const {
  Cells corners;
  std::ranges::sort(zone, {}, [](Cell cell) { return std::pair(cell.row, cell.column); });
  // Loops over a copy because `zone` shrinks inside the loop.
  for (const Cell corner : Cells(zone)) {
    // Mirrors the block, not just its corner: with width 8, a block 2 wide at column 1 covers 1
    // and 2, and its twin starts at 5 to cover 5 and 6.
    const Cell mirror{width - size.column - corner.column, corner.row};
    const Cells pair = isSymmetric && mirror != corner ? Cells{corner, mirror} : Cells{corner};
    Cells rest = zone;
    const auto fits = [&](Cell block) {
      // Each block uses up its cells in `rest`, so a twin that overlaps the first block fails.
      // `zone` takes over `rest` only when the whole pair fits.
      return std::ranges::all_of(Covered(block, size), [&](Cell cell) { return std::erase(rest, cell) > 0; });
    };
    if (std::ssize(corners) + std::ssize(pair) > most || !std::ranges::all_of(pair, fits)) continue;
    corners.insert(corners.end(), pair.begin(), pair.end());
    zone = rest;
  }
  return corners;
}

void Sketch::PutBlock(Cell corner, Cell size, const std::string& token, const std::string& rest) {
  for (const Cell cell : Covered(corner, size)) Put(cell, cell == corner ? token : rest);
}

std::string Sketch::Text() const {
  size_t tokenWidth = 1;
  for (const Cell cell : Covered({0, 0}, {width, height})) tokenWidth = std::max(tokenWidth, At(cell).token.size());
  std::string text;
  for (auto row = grid.rbegin(); row != grid.rend(); ++row) {
    text += '|';
    for (const Place& place : *row) text += fmt::format(" {:{}}", place.token, tokenWidth);
    // Cuts the padding after the last token; the bar at the start of the row stops the search.
    text.erase(text.find_last_not_of(' ') + 1).push_back('\n');
  }
  return text;
}

}  // namespace tovik::levels
