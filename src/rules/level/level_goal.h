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

  /// Goal string to goal id, exactly as level files spell them: "duckgoal" is 15.
  static const std::map<std::string, int, std::less<>> goalMap;
  /// The cell id whose replacement in the A/B map gives the goal of that id its second look; -1 for none.
  static int getHinderIDByGoalID(int goalId);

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
