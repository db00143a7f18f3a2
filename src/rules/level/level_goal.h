#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

/// Cell ids that stand in for others, by which an A/B group sees some kinds in a second look.
using IdReplacements = std::map<int, int>;

/// A goal as the game plays it. A goal string that names nothing gives an empty goal, of item type 0.
struct LevelGoal {
  LevelGoal(std::string_view goalString, int count, const IdReplacements& replacements = {});

  /// The goal string, such as "duckgoal".
  std::string name;
  int count = 0;
  /// The key of `Const::GOAL_TYPE` and `Const::GOAL_RES`.
  std::string itemName;
  int itemType = 0;
  /// Goals are shown in rising order of this.
  int order = 100;
  /// How many items of this goal drops may still make; -1 when no drop group makes any.
  int needCreateCount = -1;
  /// The cell ids that count as this goal's items when the board is built.
  std::vector<int> tiledEditorIds;
};

}  // namespace tovik
