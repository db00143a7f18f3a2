/*
 * Turns a goal string and its count into the goal that the game plays, by way of one table.
 * `goalMap` is built from the table's spellings; `FindKind` goes from string to id, shifts the id
 * if the A/B replacements touch the goal's cell id, and looks up the row, which the constructor
 * copies into the goal. A string without a usable row is no error: the goal keeps its name and
 * count, and its other fields stay at their defaults.
 */
#include "rules/level/level_goal.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "rules/constants/item_tables.h"

namespace tovik {
namespace {

struct GoalKind {
  int id;
  /// All spellings that level files use, apart by blanks.
  std::string_view goalStrings;
  // Empty for a goal string that is known but has no item: the id is in `goalMap`, yet `FindKind`
  // gives no row for it.
  std::string_view itemName;
  int order;
  // The cell ids are consecutive: 84 and 6 mean cells 84 to 89. A count of 0 ties no cell to the
  // goal.
  int firstCellId = 0, cellIdCount = 0;
};

// Ids must stay unique, as the lookup takes the first row that matches. Rows such as 1015 are
// reached by shifting another id, here 15, so neither can be renumbered alone.
constexpr GoalKind kGoalKinds[] = {
    {-4, "coloredcubegoal", "SolidColored", 100, -1, 1},
    {-3, "discogoal", "DiscoBall", 100, 84, 6},
    {-2, "bombgoal", "Bomb", 100, 83, 1},
    {-1, "rocketgoal", "Rocket", 100, 81, 2},
    {0, "yellowcubegoal", "SolidColor1", 100, 1, 1},
    {1, "redcubegoal", "SolidColor2", 100, 2, 1},
    {2, "bluecubegoal", "SolidColor3", 100, 3, 1},
    {3, "greencubegoal", "SolidColor4", 100, 4, 1},
    {4, "purplecubegoal", "SolidColor5", 100, 5, 1},
    {5, "orangecubegoal", "SolidColor6", 100, 6, 1},
    {6, "bubblegoal", "Bubble", 10},
    {7, "crategoal", "Crate", 56},
    {8, "framegoal", "Cage", 56},
    {9, "coloredcrategoal colorcrategoal", "ColoredCrate", 55},
    {10, "balloongoal", "Balloon", 50, 63, 1},
    {11, "pumpkingoal watermelongoal", "WaterMelon", 50, 91, 1},
    {12, "giantduckgoal", "GiantDuck", 1, 121, 1},
    {13, "giantpinatagoal", "GiantPinata", 1},
    {14, "carrotgoal", "Carrot", 50},
    {15, "duckgoal", "Duck", 5, 41, 5},
    {16, "coloredballoongoal colorballoongoal", "ColoredBalloon", 50, 104, 6},
    {17, "lightbulbgoal", "LightBulb", 50, 64, 1},
    {18, "jellygoal", "Jelly", 50},
    {19, "pinatagoal", "Pinata", 50, 62, 1},
    {20, "cangoal", "CanToss", 50},
    {21, "easteregggoal", "EasterEgg", 50, 71, 1},
    {22, "oystergoal", "Oyster", 50, 90, 1},
    {23, "sodagoal", "Soda", 50},
    {24, "metalcrategoal", "MetalCrate", 50},
    {25, "honeygoal", "Honey", 50, 95, 1},
    {26, "diamondgoal", "Diamond", 50, 96, 2},
    {27, "shelfgoal billboardgoal bilboardgoal", "Billboard", 50},
    {28, "soapgoal", "Soap", 50, 76, 1},
    {29, "molegoal", "Mole", 50, 77, 1},
    {30, "penguingoal", "Penguin", 50, 78, 1},
    {31, "toastergoal birdgoal", "Bird", 50},
    {32, "potiongoal", "Potion", 50, 55, 6},
    {33, "stonegoal", "Stone", 50},
    {34, "ufogoal", "Ufo", 50, 51, 1},
    {35, "hanoigoal", "Hanoi", 50},
    {36, "barrelgoal", "Barrel", 50},
    {37, "giftgoal", "Gift", 50},
    {1007, "biscuitgoal", "Biscuit", 56},
    {1009, "coloredbiscuitgoal", "ColoredBiscuit", 56},
    {1010, "donutgoal", "Donut", 50, 1063, 1},
    {1012, "giantgummybeargoal", "GiantGummyBear", 1, 1121, 1},
    {1015, "gummybeargoal", "GummyBear", 5, 1041, 5},
    {1016, "colordountgoal", "ColoredDonut", 50, 1104, 6},
    {1024, "metalbiscuitgoal", "MetalBiscuit", 50},
    {2010, "mushroomgoal", "", 100},
    {2012, "giantsquirrelgoal", "", 100},
    {2014, "beegoal", "", 100},
    {2015, "squirrelgoal", "", 100},
    {2016, "colormushroomgoal", "", 100},
};

/// Goal id to the cell id whose replacement gives the goal its second look.
const std::map<int, int> kHinderIds = {{7, 65},   {9, 110}, {10, 63},  {12, 121},
                                       {14, 103}, {15, 41}, {16, 104}, {24, 92}};

const GoalKind* FindKind(std::string_view goalString, const IdReplacements& replacements) {
  const auto found = LevelGoal::goalMap.find(goalString);
  if (found == LevelGoal::goalMap.end()) {
    DevLog::Write(fmt::format("GoalStr not found:{}", goalString));
    return nullptr;
  }
  int64_t goalId = found->second;
  // The goal id moves as far as the cell id does: with 41 replaced by 1041, "duckgoal" goes from
  // 15 to 1015, the GummyBear row. The sum is done in 64 bits, so it cannot overflow.
  if (const int hinder = LevelGoal::getHinderIDByGoalID(found->second); replacements.contains(hinder)) {
    goalId += int64_t{replacements.at(hinder)} - hinder;
  }
  const GoalKind* kind = std::ranges::find(kGoalKinds, goalId, &GoalKind::id);
  // A shifted id need not have a row: 41 replaced by 3041 would give 3015, which ends as an empty
  // goal.
  return kind != std::end(kGoalKinds) && !kind->itemName.empty() ? kind : nullptr;
}

}  // namespace

const std::map<std::string, int, std::less<>> LevelGoal::goalMap = [] {
  std::map<std::string, int, std::less<>> ids;
  for (const GoalKind& kind : kGoalKinds) {
    // Spellings in one row share its id. If two rows held the same spelling, `emplace` would keep
    // the earlier one.
    for (const std::string_view goalString : Split(kind.goalStrings)) ids.emplace(goalString, kind.id);
  }
  return ids;
}();

int LevelGoal::getHinderIDByGoalID(int goalId) {
  const auto found = kHinderIds.find(goalId);
  return found != kHinderIds.end() ? found->second : -1;
}

LevelGoal::LevelGoal(std::string_view goalString, int count, const IdReplacements& replacements)
    : name(Trim(goalString)), count(count) {
  const GoalKind* kind = FindKind(name, replacements);
  if (!kind) return;
  itemName = kind->itemName;
  // `at` requires an entry in `GOAL_TYPE` for each item name in the table except the empty one.
  itemType = Const::GOAL_TYPE.at(itemName);
  order = kind->order;
  for (int i = 0; i < kind->cellIdCount; ++i) tiledEditorIds.push_back(kind->firstCellId + i);
}

}  // namespace tovik
