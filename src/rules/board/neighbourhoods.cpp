#include "rules/board/level_manager.h"

namespace tovik {
namespace {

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

}  // namespace

Ref<Slot> LevelManager::GetSlot(int column, int row) {
  if (slots.empty() || column < 0 || column >= gridWidth || row < 0 || row >= gridHeight) return {};
  return slots[row + column * gridHeight];
}

Ref<Slot> LevelManager::GetSlotWithDirection(Ref<Slot> slot, Direction direction) {
  static constexpr std::pair<int, int> kSteps[] = {{0, 1},   {0, -1}, {-1, 1}, {-1, 0},
                                                   {-1, -1}, {1, 1},  {1, 0},  {1, -1}};
  if (!slot || direction < Direction::Top || direction > Direction::RightDown) return {};
  const auto [right, up] = kSteps[static_cast<int>(direction) - 1];
  return GetSlot(slot->X + right, slot->Y + up);
}

Slots LevelManager::GetNeighborSlots(Ref<Slot> slot) { return Toward(slot, kSides); }

Slots LevelManager::GetCornerSlots(Ref<Slot> slot) {
  return Toward(slot, std::array{Direction::Top, Direction::Right, Direction::RightUp});
}

Slots LevelManager::GetAroundSlots(Ref<Slot> slot, int radius) {
  return SlotsWhere([&](const Slot& cell) {
    return std::max(std::abs(cell.X - slot->X), std::abs(cell.Y - slot->Y)) <= radius && !cell.IsWall();
  });
}

Slots LevelManager::GetDiamondAroundSlots(Ref<Slot> slot, int radius) {
  return SlotsWhere([&](const Slot& cell) {
    return std::abs(cell.X - slot->X) + std::abs(cell.Y - slot->Y) <= radius && !cell.IsWall();
  });
}

std::vector<Slots> LevelManager::GetSlotInTree(Ref<Slot> slot, Axes axes, int length) {
  std::vector<Slots> rays;
  for (const Direction side : kSides) {
    Slots& ray = rays.emplace_back();
    const bool sideways = side == Direction::Left || side == Direction::Right;
    if (axes == (sideways ? Axes::Vertical : Axes::Horizontal)) continue;
    for (Ref<Slot> cell = slot; std::ssize(ray) < length && (cell = GetSlotWithDirection(cell, side));) {
      ray.push_back(cell);
    }
  }
  return rays;
}

Slots LevelManager::GetRowSlots(Ref<Slot> slot, Direction side) {
  return SlotsWhere([&](const Slot& cell) {
    if (cell.Y != slot->Y) return false;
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
