/*
 * Loads a level and lists each rule it breaks, in words. One inspector does all its work while it
 * is constructed: it loads the level, takes the colours that fall, then checks groups, goals,
 * cells, refill and tutorial against them. A failed rule only adds to the list, so one run can
 * show several problems. An exception ends the run and becomes the sole problem. Rows count
 * upwards from the floor.
 */
#include "tools/levels/level_rules.h"

#include "engine/core/strings.h"
#include "rules/constants/item_tables.h"
#include "rules/level/guide.h"
#include "rules/level/level.h"
#include "rules/level/level_source.h"
#include "rules/level/tiled_editor_id.h"

namespace tovik::levels {
namespace {

namespace Id = TiledEditorId;
using Cell = LevelDocument::Cell;
using Group = LevelDocument::Group;

constexpr int kMaxHeight = 9;
constexpr int kFirstSecondLookId = 1000;

/// The goals that only what is on the board can meet, with the tokens that count and how much each gives.
struct FixedGoal {
  // The item name is matched with the goal's, and the tokens are turned into cell ids when
  // counted.
  std::string_view itemName, tokens;
  int each = 1;
};
// An item may have several rows, whose amounts are added: two t4 trays and one t5 tray supply 2 *
// 4 + 5 = 13 for "Soda".
constexpr FixedGoal kFixedGoals[] = {{"Crate", "c1 c2 c3"},
                                     {"ColoredCrate", "cy cr cb cg cp co"},
                                     {"MetalCrate", "mc"},
                                     {"GiantDuck", "gd"},
                                     {"GiantPinata", "gp"},
                                     {"CanToss", "ts", 9},
                                     {"Soda", "t4 ty tr tb tg tp", 4},
                                     {"Soda", "t5", 5},
                                     {"Billboard", "bb"},
                                     {"Stone", "st"},
                                     {"Jelly", "je"},
                                     {"Mole", "mo"},
                                     {"Penguin", "pe"},
                                     {"Hanoi", "bs"},
                                     {"Gift", "gi"},
                                     {"Barrel", "br ?"}};
/// The items that make a goal's pieces, and misbehave in a level without that goal.
constexpr FixedGoal kMakers[] = {{"Carrot", "ha"}, {"Bird", "bh"}, {"Bubble", "f> f<"}, {"Balloon", "bm"}};

class Inspector {
 public:
  // `document` is bound to the level's own document before loading fills it, so `level` must be
  // declared first. The colours are read after loading and before any check, since most checks ask
  // for them.
  explicit Inspector(const Json& json) : document(level.Document()) {
    level.Load(json);
    colors = level.GetFallCube();
    Expect(document.boardHeight <= kMaxHeight, "the board is too high");
    CheckGroups();
    CheckGoals();
    for (int column = 0; column < document.width; ++column) {
      for (int row = 0; row < document.boardHeight; ++row) CheckCell(column, row);
    }
    CheckRefill();
    CheckTutorial(json.Find("Guide").Items());
  }

  std::vector<std::string> problems;

 private:
  void Expect(bool holds, std::string_view problem) {
    if (!holds) problems.emplace_back(problem);
  }
  // Takes an index from 0, while the stored colours are ids that start at `SolidColor1`.
  bool HasColor(int index) const { return std::ranges::count(colors, index + Id::SolidColor1) > 0; }
  bool HasGoal(std::string_view itemName) const {
    return std::ranges::count(level.GetGoalList(), itemName, &LevelGoal::itemName) > 0;
  }
  int Count(int id) const { return std::ranges::count(document.cells, id, &Cell::id); }
  // Gives goal pieces and not cells, as each cell counts for `each`.
  int Count(const FixedGoal& source) const {
    int count = 0;
    for (const std::string_view token : Split(source.tokens)) count += Count(LevelSource::IdOf(token)) * source.each;
    return count;
  }

  void CheckGroups() {
    const Group* main = document.FindGroup("group1");
    const auto isCube = [](int id) { return id >= Id::SolidColor1 && id <= Id::SolidColor6; };
    // Without this group the test stops at the null pointer. Ratios that are all zero stand for an
    // even mix.
    Expect(main && main->useForDrop && main->columns.empty() && colors.size() >= 2 &&
               std::ranges::all_of(colors, isCube) && std::ranges::max(main->ratios) == 0,
           "group1 must drop 2 to 6 colours, evenly, into every column");
    for (const int color : document._potionColorData) Expect(HasColor(color), "potions take a colour that never drops");

    for (const Group& group : document.groups) {
      std::set<std::string> goalStrings;
      // An id that belongs to no goal adds an empty string, so a group of such ids alone is
      // skipped below, while one that mixes them with goal items ends up with two strings and
      // fails.
      for (const int id : group.ids)
        goalStrings.insert(Const::IDTOGoalString.contains(id) ? Const::IDTOGoalString.at(id) : "");
      if (!group.useForDrop || goalStrings == std::set<std::string>{""}) continue;
      Expect(goalStrings.size() == 1 && group.name != "group2" && group.name != "group9",
             "a group of goal items is mixed or feeds start cells");
      // The empty string sorts first, so the last entry is a real goal name even in a mixed group.
      Expect(std::ranges::count(level.GetGoalList(), *goalStrings.rbegin(), &LevelGoal::name) > 0,
             "a group never drops for lack of its goal");
    }
  }

  /// How much of a goal the level can give; none for no limit.
  std::optional<int> Supply(const LevelGoal& goal) const {
    const auto makes = [&](const FixedGoal& maker) { return maker.itemName == goal.itemName && Count(maker) > 0; };
    // One maker on the board is enough to lift the limit, however much the goal asks for.
    if (goal.needCreateCount >= 0 || std::ranges::any_of(kMakers, makes)) return std::nullopt;
    if (goal.itemName == "Rocket" || goal.itemName == "Bomb" || goal.itemName == "DiscoBall") return std::nullopt;
    // A cube goal is either unlimited or, when its colour never falls, impossible.
    if (goal.name.ends_with("cubegoal"))
      return std::ranges::count(colors, goal.tiledEditorIds.at(0)) > 0 ? std::nullopt : std::optional(0);
    // Bubbles and cages lie over a cell that has an id of its own, so they are counted by flag and
    // property.
    if (goal.itemName == "Bubble") return std::ranges::count(document.cells, true, &Cell::hasBubble);
    if (goal.itemName == "Cage")
      return std::ranges::count_if(document.cells, [](const Cell& cell) { return cell.properties.contains("Frame"); });

    // The table's count and that of the goal's own ids can cover the same cells, so the larger is
    // taken and not the sum. Six t4 trays give 24 by the table, even if their ids are also listed
    // and counted once each. A goal found by neither has a supply of 0.
    int fixed = 0, listed = 0;
    for (const FixedGoal& source : kFixedGoals) fixed += source.itemName == goal.itemName ? Count(source) : 0;
    for (const int id : goal.tiledEditorIds) listed += Count(id);
    return std::max(fixed, listed);
  }

  void CheckGoals() {
    Expect(!level.GetGoalList().empty(), "there is no goal");
    for (const LevelGoal& goal : level.GetGoalList()) {
      Expect(goal.itemType > 0 && goal.itemType < kFirstSecondLookId, goal.name + " cannot be a level's goal");
      // Without a limit the goal is compared with its own count, which always holds.
      Expect(goal.count <= Supply(goal).value_or(goal.count), goal.name + " asks for more than there is");
    }
    // The reverse of the supply check: there a maker satisfies a goal, here it demands one.
    for (const FixedGoal& maker : kMakers)
      Expect(Count(maker) == 0 || HasGoal(maker.itemName), "a maker lacks its goal");
    // Only the first group that lists the barrel is looked at, and its weights matter only when
    // the board holds a barrel.
    const auto barrels = std::ranges::find_if(
        document.groups, [](const Group& group) { return std::ranges::count(group.ids, Id::BarrelItem) > 0; });
    Expect(Count(Id::BarrelItem) == 0 && (barrels == document.groups.end() || !barrels->barrelWeights.empty()),
           "a barrel lacks its weights");
  }

  void CheckCell(int column, int row) {
    const Cell& cell = document.At(column, row);
    const int bit = Id::ToBit(cell.id);
    // Offsets run right and up from the cell, so a large item has its id in the lower left cell
    // and leaves its others empty.
    const auto isEmpty = [&](int right, int up) { return document.At(column + right, row + up).id == Id::Empty; };
    // An id without a bit is accepted only when it is the empty cell or stands for a group.
    Expect((bit != 0 || cell.id == Id::Empty || Id::GroupOf(cell.id)) && cell.id < kFirstSecondLookId &&
               cell.id != Id::Frame,
           "a cell's id is not usable");
    Expect(!cell.hasBubble || cell.properties.empty(), "a bubble shares a cell with a cage or a wall");
    if (Id::IsGiant(cell.id))
      Expect(isEmpty(0, 1) && isEmpty(1, 0) && isEmpty(1, 1), "a 2 by 2 item's other cells are not empty");
    // Directions up to 2 take the cell above as the second one, the others the cell to the right.
    if (Id::IsBlaster(cell.id))
      Expect(*ToInteger(cell.properties.at("direction")) <= 2 ? isEmpty(0, 1) : isEmpty(1, 0),
             "a blaster's second cell is not empty");
    // These four bits hold the item's colour counted from 1, with 0 for none: 0x300 means index 2.
    if (bit >= Const::ITEM_CRATE && (bit & 0xF00) != 0)
      Expect(HasColor((bit >> 8 & 0xF) - 1), "an item's colour never drops");
    if (cell.properties.contains("matchType")) CheckCollector(cell, column, row);
    if ((cell.id >= Id::Duck1 && cell.id <= Id::Duck5) || cell.id == Id::GiantDuck || cell.id == Id::UfoItem)
      CheckWayDown(column, row);
  }

  // The match type counts colours from 0 and goal names count from 1, so type 0 must not meet a
  // goal for "SolidColor1".
  void CheckCollector(const Cell& cell, int column, int row) {
    const int color = *ToInteger(cell.properties.at("matchType"));
    Expect(HasColor(color) && !HasGoal(fmt::format("SolidColor{}", color + 1)),
           "a collector's colour never drops or is a goal");
    // All cells of a wall share its name and so pass as one collector; any other collector is
    // known by its position.
    const std::string name =
        cell.properties.contains("wall") ? cell.properties.at("wall") : fmt::format("{} {}", column, row);
    // When the pair is already taken, `emplace` keeps and returns the old entry, so the names
    // agree only if it is the same collector.
    Expect(collectors.emplace(std::pair(color, cell.properties.at("order")), name).first->second == name,
           "two collectors share a colour and an order");
  }

  // Looks at every cell from the floor up to the item, holes included. Only existing cells are
  // counted, so an item in row 0, or with nothing but holes beneath it, fails.
  void CheckWayDown(int column, int row) {
    int cellsBelow = 0;
    for (int below = 0; below < row; ++below) {
      const int id = document.At(column, below).id;
      cellsBelow += id != Id::None;
      Expect(
          !Id::IsBlaster(id) && id != Id::MagicHat && id != Id::Fish1 && id != Id::Fish2 && id != Id::BalloonGenerator1,
          "something stays for good under a duck");
    }
    // Holes are allowed only at the very bottom and in both columns alike: once a cell exists, the
    // one above it must too. A hole in row 1 over a cell in row 0 therefore fails. Smaller items
    // skip the loop.
    for (int below = 0; document.At(column, row).id == Id::GiantDuck && below < row; ++below) {
      const auto exists = [&](int right, int at) { return document.At(column + right, at).id != Id::None; };
      Expect(exists(0, below) == exists(1, below) && (exists(0, below + 1) || !exists(0, below)),
             "a giant duck cannot pass a hole");
    }
    Expect(cellsBelow > 0, "a duck starts on the floor");
  }

  void CheckRefill() {
    // Under the first thing that may stay, nothing is sure to refill.
    std::set<std::pair<int, int>> open;
    for (int column = 0; column < document.width; ++column) {
      // Goes from the top down, the way new cubes fall. Holes are passed over, and the first cell
      // that may block ends the column.
      for (int row = document.boardHeight - 1; row >= 0; --row) {
        const Cell& cell = document.At(column, row);
        if (cell.id == Id::None) continue;
        const int bit = Id::ToBit(cell.id);
        const bool isCube = cell.id == Id::Group1 || (bit >= Const::BALL_YELLOW && bit <= Const::BALL_ORANGE);
        // Items with a goal string are taken to clear away, so the search goes on below them. Any
        // property, such as a cage, stops it.
        if (!cell.properties.empty() || (!isCube && !Const::IDTOGoalString.contains(cell.id))) break;
        if (isCube) open.emplace(column, row);
      }
    }
    Expect(std::ranges::any_of(
               open,
               [&](const auto& cell) {
                 // Looking right and up is enough, because each pair is met from its left or lower
                 // cell.
                 return open.contains({cell.first + 1, cell.second}) || open.contains({cell.first, cell.second + 1});
               }),
           "no two touching cubes can refill");
  }

  void CheckTutorial(const std::vector<Json>& steps) {
    for (const Json& step : steps) {
      // A step of this type without highlighted slots does not count as forced, whatever its tip
      // type.
      const bool takesProp = step.GetInt("guideType") == 3 && step["highLightSlots"].Size() == 0;
      const bool isForced = step.GetInt("tipType") == 1 && !takesProp;
      Expect(Guide::Data().Has(step.GetString("tipText")), "a tip has no text");
      // The last step is told by its address, so the loop must go over references and not copies.
      Expect(!isForced || &step == &steps.back() || step.GetInt("nextGuideEvent") != 0, "a forced step leads nowhere");
    }
  }

  Level level;
  // Refers into `level`, so an inspector must not be copied or moved.
  const LevelDocument& document;
  std::vector<int> colors;
  /// By colour and order.
  std::map<std::pair<int, std::string>, std::string> collectors;
};

}  // namespace

// An empty list means that all rules hold. Problems found before an exception are lost with the
// inspector.
std::vector<std::string> BrokenRules(const Json& document) {
  try {
    return Inspector(document).problems;
  } catch (const std::exception& error) {
    return {error.what()};
  }
}

}  // namespace tovik::levels
