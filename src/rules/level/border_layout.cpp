/*
 * Chooses the border pieces for each cell from which of its neighbours exist. A cell settles its
 * own centre, right, top and upper right joint, while an empty cell gives its right and upper
 * neighbours their left and bottom edges. Column 0 and row 0 also fill the sides that no neighbour
 * could reach.
 */
#include "rules/level/border_layout.h"

#include "rules/level/tiled_editor_id.h"

namespace tovik {
namespace {

using namespace Const::BorderFlag;

enum Piece {
  BottomEdge = 1,
  BottomRightCorner,
  LeftEdge,
  Inside,
  RightEdge,
  TopLeftCorner,
  TopEdge,
  BottomLeftCorner = 9
};

/// The piece where four cells meet, by which of lower left (8), lower right (4), upper left (2) and upper right (1)
/// exist.
constexpr int kJoints[16] = {-1, 9, 2, 1, 6, 3, 10, 12, 8, 11, 5, 13, 7, 14, 15, 4};

}  // namespace

bool _cellExists(const LevelDocument& level, int column, int row) {
  // Positions off the board count as empty, so callers may ask one step past the edge.
  return column >= 0 && row >= 0 && column < level.width && row < level.boardHeight &&
         level.At(column, row).id != TiledEditorId::None;
}

std::vector<BorderStruct> BuildBorder(const LevelDocument& level) {
  const int height = level.boardHeight;
  const auto exists = [&](int column, int row) { return _cellExists(level, column, row); };

  std::vector<BorderStruct> layout(static_cast<size_t>(level.width) * height);
  for (int column = 0; column < level.width; ++column) {
    for (int row = 0; row < height; ++row) {
      // Columns lie one after another: at height 9, column 2 row 4 is 22, its right neighbour 31
      // and the cell above it 23.
      const int index = row + column * height;
      const bool self = exists(column, row), right = exists(column + 1, row), up = exists(column, row + 1);
      BorderStruct& own = layout[index];

      if (self) {
        own.SetBorderSprite(Center, Inside);
        own.SetBorderSprite(Right, right ? Inside : RightEdge);
        own.SetBorderSprite(Top, up ? Inside : TopEdge);
      } else {
        if (right) layout[index + height].SetBorderSprite(Left, LeftEdge);
        if (up) layout[index + 1].SetBorderSprite(Bottom, BottomEdge);
      }
      // With only this cell and the right one present, 8 + 4 = 12 gives 7, TopEdge.
      own.SetBorderSprite(TopRight, kJoints[self * 8 + right * 4 + up * 2 + exists(column + 1, row + 1)]);
      // No cell to the left owns these joints. The results match kJoints with both left cells
      // missing: 4 + 1 = 5 gives 3, LeftEdge.
      if (column == 0) {
        if (self) {
          own.SetBorderSprite(Left, LeftEdge);
          own.SetBorderSprite(TopLeft, up ? LeftEdge : TopLeftCorner);
          if (row == 0) own.SetBorderSprite(BottomLeft, BottomLeftCorner);
        } else if (up) {
          own.SetBorderSprite(TopLeft, BottomLeftCorner);
        }
      }
      if (row == 0) {
        if (self) {
          own.SetBorderSprite(Bottom, BottomEdge);
          own.SetBorderSprite(BottomRight, right ? BottomEdge : BottomRightCorner);
        } else if (right) {
          own.SetBorderSprite(BottomRight, BottomLeftCorner);
        }
      }
    }
  }
  return layout;
}

}  // namespace tovik
