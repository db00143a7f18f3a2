#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

/// One pass over the board. It runs in every frame, so it looks at each cell once and keeps its buffers.
class GroupSearch {
 public:
  /// Fills the front of `groups` and empties the rest, reusing their memory.
  void Run(std::vector<Slots>& groups) {
    Survey();
    size_t count = 0;
    for (int index = 0; index < std::ssize(cells); ++index) {
      if (std::exchange(cells[index].visited, true)) continue;
      if (!cells[index].settled) {
        DropStaleHints(index);
      } else if (cells[index].key != kNoGroup) {
        if (count == groups.size()) groups.emplace_back();
        Slots& group = groups[count];
        group.clear();
        Arounds(index, group);
        if (group.empty()) {
          cells[index].shape->SetGroupType(Const::GROUP_TYPE::NONE);
        } else {
          group.push_back(LevelManager::slots[index]);
          ++count;
        }
      }
    }
    for (; count < groups.size(); ++count) groups[count].clear();
  }

 private:
  static constexpr int kNoGroup = -1, kBoosters = 0;

  struct Cell {
    Shape* shape = nullptr;
    /// Cells join when their keys are equal.
    int key = kNoGroup;
    /// It holds an item that is not docked.
    bool loose = false;
    bool settled = false, startsToFall = false, visited = false;
  };

  void Survey() {
    cells.clear();
    for (const Ref<Slot>& slot : LevelManager::slots) {
      Cell& cell = cells.emplace_back(Cell{slot->shape.Get()});
      if (!cell.shape) continue;
      const Shape& shape = *cell.shape;
      cell.key = shape.IsNormalItem() ? kBoosters : shape.IsSolidColorItem() ? shape.bit : kNoGroup;
      cell.loose = !slot->isDock && !shape.IsDock();
      cell.startsToFall = shape.State() < Shape::FallState::Falling;
      cell.settled = cell.loose && (cell.key == kBoosters || (!shape.filledNewly && !cell.startsToFall));
    }
  }

  /// Left, up, right, down.
  template <class Visit>
  void ForUnvisitedNeighbors(int index, Visit visit) {
    const int height = LevelManager::gridHeight, row = index % height;
    for (const int next :
         {index - height, row + 1 < height ? index + 1 : -1, index + height, row > 0 ? index - 1 : -1}) {
      if (next >= 0 && next < std::ssize(cells) && !cells[next].visited) visit(next, cells[next]);
    }
  }

  void Arounds(int origin, Slots& group) {
    ForUnvisitedNeighbors(origin, [&](int index, Cell& cell) {
      if (cell.settled && cell.key != cells[origin].key) return;
      cell.visited = true;
      if (!cell.settled) return DropStaleHints(index);
      group.push_back(LevelManager::slots[index]);
      Arounds(index, group);
    });
  }

  /// The same walk, whatever the items' fall states.
  void RealArounds(int origin, std::vector<Shape*>& found) {
    ForUnvisitedNeighbors(origin, [&](int index, Cell& cell) {
      if (cell.loose && cell.key != cells[origin].key) return;
      cell.visited = true;
      if (!cell.loose) return;
      found.push_back(cell.shape);
      RealArounds(index, found);
    });
  }

  /// Cubes that have just begun to fall keep their hint only while they are still enough for a booster.
  void DropStaleHints(int index) {
    const Cell& cell = cells[index];
    if (!cell.startsToFall || cell.key == kNoGroup) return;
    std::vector<Shape*> found{cell.shape};
    RealArounds(index, found);
    if (std::ssize(found) >= Const::ITEM_NEED_NUM::ROCKET) return;
    for (Shape* shape : found) shape->SetGroupType(Const::GROUP_TYPE::NONE);
  }

  std::vector<Cell> cells;
};

int HintForCubes(int count) {
  namespace needed = Const::ITEM_NEED_NUM;
  if (count >= needed::DISCO) return Const::GROUP_TYPE::DISCO;
  if (count >= needed::BOMB) return Const::GROUP_TYPE::BOMB;
  return count >= needed::ROCKET ? Const::GROUP_TYPE::ROCKET : Const::GROUP_TYPE::NONE;
}

}  // namespace

bool LevelManager::UpdateGroups(bool isDo) {
  if (!isDo) return false;
  static GroupSearch search;
  search.Run(groups);
  return UpdateSlotGroupType();
}

bool LevelManager::UpdateSlotGroupType() {
  const bool cubesWait = FallManager::IsBusy() && !FallManager::IsUsingItem();
  bool hasMove = false;
  for (const Slots& group : groups) {
    if (group.empty()) break;
    const bool boosters = group.front()->IsNormalItem();
    if (cubesWait && !boosters) continue;
    if (std::ranges::any_of(group, [](const Ref<Slot>& cell) { return cell->shape->isFalling; })) continue;
    const int hint = boosters ? Const::GROUP_TYPE::ITEM : HintForCubes(static_cast<int>(group.size()));
    for (const Ref<Slot>& cell : group) cell->shape->SetGroupType(hint);
    hasMove |= !boosters;
  }
  canShuffle = !hasMove;
  return canShuffle;
}

Slots LevelManager::GetGroupBySlot(Ref<Slot> slot) {
  if (!slot->IsBall() && !slot->IsNormalItem()) return {};
  for (const Slots& group : groups) {
    if (std::ranges::find(group, slot) == group.end()) continue;
    // While the search is switched off, the cells may have come to hold other things. A cell that has been emptied,
    // as by the tap that clears the group, still counts as the group's.
    const bool alike = std::ranges::all_of(group, [&](Ref<Slot> cell) {
      if (cell->IsEmpty()) return true;
      return slot->IsNormalItem() ? cell->IsNormalItem() : cell->ShapeBit() == slot->ShapeBit();
    });
    return alike ? group : Slots();
  }
  return {};
}

void LevelManager::ClearGroup() {
  groups.clear();
  for (const Ref<Slot> slot : slots) {
    if (slot->shape) slot->shape->SetGroupType(Const::GROUP_TYPE::NONE);
  }
}

}  // namespace tovik
