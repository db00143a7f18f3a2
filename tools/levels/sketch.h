#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "tools/levels/motif.h"

namespace tovik::levels {

/// From the lower left. Also a size, in columns and rows.
struct Cell {
  int column = 0, row = 0;
  auto operator<=>(const Cell&) const = default;
};
using Cells = std::vector<Cell>;

/// A board being filled with tokens. Whatever it chooses is as symmetric as its layout.
class Sketch {
 public:
  Sketch(const Motif& motif, bool mirrored);

  /// A cell of the board that still holds a plain cube.
  bool IsFree(Cell cell) const { return Exists(cell) && At(cell).token == "."; }
  /// The free cells with one of these letters in the layout.
  Cells Zone(std::string_view letters) const;
  /// The free cells among the highest `depth` of each column that is tall enough to drain.
  Cells Tops(int depth) const;
  /// The lowest cell of each column, if it is free and something can come to lie on it.
  Cells Feet() const;
  /// How many steps it is from a cell of a zone to the nearest plain cube of the layout; at least 1.
  int Depth(Cell cell) const;
  /// The distance to the nearer side.
  int FromSide(Cell cell) const { return std::min(cell.column, width - 1 - cell.column); }
  /// Every cell touches another.
  bool IsOfWholePieces(const Cells& cells) const;
  /// The columns with a token that begins like this one.
  std::vector<int> ColumnsOf(std::string_view token) const;

  /// At most `most` of the cells.
  Cells SomeOf(Cells cells, int most, Rng& rng) const;
  /// The lower left corners of at most `most` blocks that lie inside `zone` and do not overlap.
  Cells Blocks(Cells zone, Cell size, int most) const;

  void Put(Cell cell, std::string token) { grid.at(cell.row).at(cell.column).token = std::move(token); }
  /// `token` in the corner and `rest` in the other cells.
  void PutBlock(Cell corner, Cell size, const std::string& token, const std::string& rest = "_");
  /// The rows of the level's source.
  std::string Text() const;

 private:
  struct Place {
    char letter = '.';
    std::string token;
  };

  bool Exists(Cell cell) const;
  const Place& At(Cell cell) const { return grid.at(cell.row).at(cell.column); }
  Cells Column(int column) const;

  int width = 0, height = 0;
  bool isSymmetric = true;
  std::vector<std::vector<Place>> grid;
};

}  // namespace tovik::levels
