#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

/// One pass over the board. It is asked in every frame, so it looks at each cell once, keeps its buffers, and walks
/// the groups again only when what it found may have changed.
class GroupSearch {
 public:
  /// Fills the front of `groups` and empties the rest, reusing their memory. When the board is as the last search
  /// left it and no hint has changed since, `groups` already holds the answer and the walk would set no hint.
  void Run(std::vector<Slots>& groups) {
    if (Survey() && !stale) return;
    stale = false;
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

  /// Notes the hints as the search and the hint pass left them, which the next search compares.
  void Remember() {
    for (Cell& cell : cells) cell.hint = cell.shape ? cell.shape->groupType : 0;
  }

  /// The groups were emptied or the board replaced: the next search walks them whatever it finds.
  void Forget() { stale = true; }

 private:
  static constexpr int kNoGroup = -1, kBoosters = 0;

  struct Cell {
    const Slot* slot = nullptr;
    Shape* shape = nullptr;
    /// Cells join when their keys are equal.
    int key = kNoGroup;
    /// The item's hint when the last search ended.
    int hint = 0;
    /// It holds an item that is not docked.
    bool loose = false;
    bool settled = false, startsToFall = false, visited = false;

    /// What the walk reads of the cell, and the hint that it and the hint pass last left.
    bool IsAsBefore(const Cell& before) const {
      return slot == before.slot && shape == before.shape && key == before.key && loose == before.loose &&
             settled == before.settled && startsToFall == before.startsToFall &&
             (!shape || shape->groupType == before.hint);
    }
  };

  /// True when every cell is as the last search left it.
  bool Survey() {
    const size_t count = LevelManager::slots.size();
    bool same = count == cells.size() && height == LevelManager::gridHeight;
    cells.resize(count);
    height = LevelManager::gridHeight;
    // Through pointers, since this runs for every cell in every frame.
    Cell* before = cells.data();
    for (const Ref<Slot>& cellSlot : LevelManager::slots) {
      const Slot& slot = *cellSlot;
      Cell cell{&slot, slot.shape.Get()};
      if (cell.shape) {
        const Shape& shape = *cell.shape;
        cell.key = shape.IsNormalItem() ? kBoosters : shape.IsSolidColorItem() ? shape.bit : kNoGroup;
        cell.loose = !slot._isDock && !shape.IsDock();
        cell.startsToFall = shape.State() < Shape::FallState::Falling;
        cell.settled = cell.loose && (cell.key == kBoosters || (!shape.filledNewly && !cell.startsToFall));
      }
      same = same && cell.IsAsBefore(*before);
      *before++ = cell;
    }
    return same;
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
  int height = 0;
  bool stale = true;
};

GroupSearch& TheSearch() {
  static auto& search = *new GroupSearch;
  return search;
}

int HintForCubes(int count) {
  namespace needed = Const::ITEM_NEED_NUM;
  if (count >= needed::DISCO) return Const::GROUP_TYPE::DISCO;
  if (count >= needed::BOMB) return Const::GROUP_TYPE::BOMB;
  return count >= needed::ROCKET ? Const::GROUP_TYPE::ROCKET : Const::GROUP_TYPE::NONE;
}

}  // namespace

bool LevelManager::UpdateGroups(bool isDo) {
  if (!isDo) return false;
  GroupSearch& search = TheSearch();
  search.Run(groups);
  const bool noMove = UpdateSlotGroupType();
  search.Remember();
  return noMove;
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
  _canShuffle = !hasMove;
  return _canShuffle;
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

void LevelManager::ForgetGroups() {
  groups.clear();
  TheSearch().Forget();
}

void LevelManager::ClearGroup() {
  ForgetGroups();
  for (const Ref<Slot> slot : slots) {
    if (slot->shape) slot->shape->SetGroupType(Const::GROUP_TYPE::NONE);
  }
}

}  // namespace tovik
