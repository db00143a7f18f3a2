#pragma once

#include <array>
#include <vector>

#include "rules/constants/const.h"
#include "rules/level/level_document.h"

namespace tovik {

/// The frame pieces at the nine places of one cell, indexed by `Const::BorderFlag`; -1 for none.
struct BorderStruct {
  /// Puts the piece at that place; `Const::BorderFlag::None` puts it nowhere.
  void SetBorderSprite(int flag, int piece) {
    if (flag != Const::BorderFlag::None) borders.at(flag) = piece;
  }

  std::array<int, 9> borders{-1, -1, -1, -1, -1, -1, -1, -1, -1};
};

/// Whether the board has a cell at (column, row): its document cell is not a hole. Nothing to the right of the board or
/// above it exists, nor do the separator and queue rows.
bool _cellExists(const LevelDocument& level, int column, int row);

/// The frame around the cells that exist, in board order (row + column × height). Each edge and corner belongs to
/// exactly one cell, so no piece is drawn twice.
std::vector<BorderStruct> BuildBorder(const LevelDocument& level);

}  // namespace tovik
