#pragma once

#include <vector>

#include "rules/board/level_manager.h"

namespace tovik {

/// Aims the mascot's bomb or a paper plane. Goals that have no item on the board at the first pick are never aimed at.
class GoalTargets {
 public:
  /// A cell with an item: where a hit helps an open goal most, else a random cube, else none. The caller clears its
  /// `isChoose` when the throw has landed.
  Ref<Slot> Pick();

 private:
  void SortGoalList();

  std::vector<GoalData> goalList;
};

}  // namespace tovik
