/*
 * Builds a board in two passes: `CreateSlots` makes the cells with their borders, then
 * `FillColumn` links and fills them column by column. The second pass finds its cells through
 * `LevelManager`, which therefore has to be given them in between. Cells are numbered up each
 * column in turn, with row 0 at the bottom, and the rest of the code relies on that order. The
 * arrows read the finished items, so they come after the fill.
 */
#include "level_screens/level_scene/board_builder.h"

#include "board/core/slot_border.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

/// The board hangs this far below the middle, to leave room for the information panel.
constexpr float kBoardDrop = 1;
// Cells are 1 apart, so this puts the arrow just inside the lower edge of its cell.
constexpr Vec3 kArrowOffset{0, -0.4};

/// Items are named by their cell, nine to a column whatever the board's height.
constexpr int kNamesPerColumn = 9;

void Fill(Slot& cell, const CellData& data) {
  // A larger item has already taken its further cells.
  if (cell.IsEmpty()) {
    cell.SetShape(ShapeFactory::GetShape(data.bit, data.properties));
    if (cell.shape) {
      // Column 2, row 3 gives 3 + 9 * 2, "cube21".
      cell.shape->node->name = fmt::format("cube{}", cell.Y + kNamesPerColumn * cell.X);
      cell.shape->StartInit();
    }
  }
  // This stands outside the test above, so a cell covered by a larger item can still have a lock
  // of its own.
  if (const Ref<Shape> lock = ShapeFactory::GetLockShape(data.bit, data.properties)) {
    cell.SetLockShape(lock);
    lock->StartInit();
  }
}

// Walks upward with `highest` as the nearest cell below that is not a wall. With walls in rows 0
// and 2 and open cells in rows 1 and 3, row 1 becomes the floor, row 3 gets row 1 as its
// `firstBottomExist`, and row 3, the topmost, is marked as filling. A column of nothing but walls
// has neither a floor nor a filling cell.
void FillColumn(Level& level, int column) {
  Ref<Slot> highest;
  for (int row = 0; row < LevelManager::gridHeight; ++row) {
    const Ref<Slot> cell = LevelManager::GetSlot(column, row);
    cell->above = LevelManager::GetSlot(column, row + 1);
    cell->below = LevelManager::GetSlot(column, row - 1);
    cell->firstBottomExist = highest;
    Fill(*cell, level.GetCellBit(column, row));
    if (cell->IsWall()) continue;
    cell->isFloor = !highest;
    highest = cell;
  }
  if (highest) highest->isFilling = true;
}

}  // namespace

void BoardBuilder::InitToyHorseArrow() {
  std::set<int> columns;
  for (const Ref<Slot> cell : LevelManager::slots) {
    // An item at column 3 that answers 2 marks columns 3 and 4.
    for (int i = 0; cell->shape && i < cell->shape->FloorArrowColumns(); ++i) columns.insert(cell->X + i);
  }
  for (const Ref<Slot> cell : LevelManager::slots) {
    // `erase` must stay last: it uses up the column, so an empty cell or a wall must be passed
    // over before it runs. As the cells run upward, the first to get there is the lowest, and
    // later cells of that column find nothing to erase.
    if (cell->IsEmpty() || cell->IsWall() || columns.erase(cell->X) == 0) continue;
    ShapeFactory::CreateEffectUnder("effect_toyhorse_arrow", ShapeFactory::kUntilRecycled, cell->node)
        ->SetLocalPosition(kArrowOffset);
  }
}

void BoardBuilder::InitLevelSlots(Level& level) const {
  ballRoot->DestroyChildren();
  borderRoot->DestroyChildren();
  LevelManager::Init(CreateSlots(level));
  for (int column = 0; column < level.GetWidth(); ++column) FillColumn(level, column);
}

Slots BoardBuilder::CreateSlots(const Level& level) const {
  const int width = level.GetWidth(), height = level.GetHeight();
  Slots cells;
  for (int index = 0; index < width * height; ++index) {
    // With a height of 9, index 20 is column 2, row 2.
    const int column = index / height, row = index % height;
    // Centres the board: on 9 by 9, columns run from -4 to 4, and row 0 lies at -4 - 1 = -5.
    const Vec3 position(column - (width - 1) * 0.5, row - (height - 1) * 0.5 - kBoardDrop);

    const Ref<Slot> cell = cells.emplace_back(Instantiate<Slot>("prefabs/Items/Slot", ballRoot));
    cell->Init(index, column, row);
    cell->node->SetLocalPosition(position);

    const Ref<SlotBorder> border = Instantiate<SlotBorder>("prefabs/Items/SlotBorder", borderRoot);
    border->node->SetLocalPosition(position);
    // `borderFlags` needs an entry for each cell, in the same order as the cells.
    border->SetBorder(level.borderFlags.at(index));
    cell->border = border->node;
  }
  return cells;
}

}  // namespace tovik
