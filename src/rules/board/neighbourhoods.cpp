/*
 * Answers which cells lie near, in line with or around a given cell. There are two ways to the
 * answer: stepping from the cell by direction, where GetSlot drops what falls off the grid, and
 * filtering the whole board by coordinates, which keeps cell order. Only the square and the
 * diamond leave out walls and can claim cells for a booster; rays, rows and columns keep the
 * holes.
 */
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

// The order must match RayFlags, since GetSlotInTree uses one index for both.
constexpr Direction kSides[] = {Direction::Left, Direction::Top, Direction::Right, Direction::Down};

template <class Test>
Slots SlotsWhere(Test test) {
  Slots found;
  for (const Ref<Slot>& cell : LevelManager::slots) {
    if (test(*cell)) found.push_back(cell);
  }
  return found;
}

Slots Toward(Ref<Slot> slot, std::span<const Direction> directions) {
  Slots found;
  for (const Direction direction : directions) {
    if (const Ref<Slot> cell = LevelManager::GetSlotWithDirection(slot, direction)) found.push_back(cell);
  }
  return found;
}

/// The cells that pass `test`, in cell order, without holes. With `isLock`, those that no booster holds yet are claimed
/// for `centre`.
template <class Test>
Slots Claimed(Ref<Slot> centre, bool isLock, Test test) {
  Slots found = SlotsWhere([&](const Slot& cell) { return !cell.IsWall() && test(cell); });
  if (isLock) {
    for (const Ref<Slot>& cell : found) {
      // A cell already claimed keeps its holder but is still returned, so the result is the same
      // with or without the lock.
      if (!cell->IsUsing()) cell->SetUsing(centre);
    }
  }
  return found;
}

}  // namespace

Ref<Slot> LevelManager::GetSlot(int column, int row) {
  // The test for an empty board is needed because Clear leaves gridWidth and gridHeight as they
  // were.
  if (slots.empty() || column < 0 || column >= gridWidth || row < 0 || row >= gridHeight) return {};
  // With a gridHeight of 9, column 2 and row 3 give 3 + 2 × 9 = 21.
  return slots[row + column * gridHeight];
}

Ref<Slot> LevelManager::GetSlotWithDirection(Ref<Slot> slot, Direction direction) {
  // Column and row steps in the numeric order of Direction, from Top to RightDown; the enum and
  // this table must change together.
  static constexpr std::pair<int, int> kSteps[] = {{0, 1},   {0, -1}, {-1, 1}, {-1, 0},
                                                   {-1, -1}, {1, 1},  {1, 0},  {1, -1}};
  if (!slot || direction < Direction::Top || direction > Direction::RightDown) return {};
  const auto [right, up] = kSteps[static_cast<int>(direction) - 1];
  return GetSlot(slot->X + right, slot->Y + up);
}

Slots LevelManager::GetNeighborSlots(Ref<Slot> slot) { return Toward(slot, kSides); }

Slots LevelManager::GetCornerSlots(int idx) {
  // By position, so that a block never reaches into the bottom of the next column.
  if (idx < 0 || idx >= std::ssize(slots)) return {};
  return Toward(slots[idx], std::array{Direction::Top, Direction::Right, Direction::RightUp});
}

Slots LevelManager::GetAroundSlots(Ref<Slot> slot, int radius, bool isLock, int topRightExpand) {
  return Claimed(slot, isLock, [&](const Slot& cell) {
    const auto within = [&](int at, int centre) {
      // The extra reach is added to the upper bound only: around 4, a radius of 1 with an
      // expansion of 1 takes 3 to 6.
      return at >= centre - radius && at <= centre + radius + topRightExpand;
    };
    return within(cell.X, slot->X) && within(cell.Y, slot->Y);
  });
}

Slots LevelManager::GetDiamondAroundSlots(Ref<Slot> slot, int radius, bool isLock) {
  return Claimed(slot, isLock,
                 [&](const Slot& cell) { return std::abs(cell.X - slot->X) + std::abs(cell.Y - slot->Y) <= radius; });
}

std::vector<Slots> LevelManager::GetSlotInTree(Ref<Slot> slot, const RayFlags& dir, std::optional<int> radio) {
  // The longer side of the grid is enough for a ray without a given length to reach the edge from
  // anywhere.
  const int length = radio.value_or(std::max(gridHeight, gridWidth));
  std::vector<Slots> rays;
  for (size_t side = 0; side < std::size(kSides); ++side) {
    Slots& ray = rays.emplace_back();
    if (dir[side] == 0) continue;
    // The step comes before the push, so the ray leaves out its own starting cell. The length is
    // tested first, and a radio of 0 gives an empty ray.
    for (Ref<Slot> cell = slot; std::ssize(ray) < length && (cell = GetSlotWithDirection(cell, kSides[side]));) {
      ray.push_back(cell);
    }
  }
  return rays;
}

std::vector<Slots> LevelManager::GetSlotsInTree(Ref<Slot> slot, const RayFlags& dir, std::optional<int> radio,
                                                const void*) {
  return GetSlotInTree(slot, dir, radio);
}

Slots LevelManager::GetRowSlots(Ref<Slot> slot, Direction side) {
  return SlotsWhere([&](const Slot& cell) {
    if (cell.Y != slot->Y) return false;
    // Any side other than Left or Right passes both tests and so gives the whole row.
    return side == Direction::Left ? cell.X < slot->X : side != Direction::Right || cell.X > slot->X;
  });
}

Slots LevelManager::GetColSlots(Ref<Slot> slot, Direction side) {
  return SlotsWhere([&](const Slot& cell) {
    if (cell.X != slot->X) return false;
    return side == Direction::Down ? cell.Y <= slot->Y : side != Direction::Top || cell.Y >= slot->Y;
  });
}

}  // namespace tovik
