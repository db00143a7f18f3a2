/*
 * Converts level JSON into typed fields and throws at the first problem found. The reading helpers
 * judge a value by itself, while the `Check` functions judge how cells, groups and the board fit
 * together, so they run once the tables are filled. The height of the board must be known before
 * the cells and the highlighted slots can be checked. The level is built in a local object, so a
 * refusal hands nothing half-read to the caller.
 */
#include "rules/level/level_document.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "rules/constants/const.h"
#include "rules/level/tiled_editor_id.h"

namespace tovik {
namespace {

namespace Id = TiledEditorId;

constexpr int kMaxRows = 200;
constexpr int kMaxNumber = 1'000'000;
constexpr int kLastColor = 5;

void Require(bool holds, std::string_view problem) {
  if (!holds) throw std::invalid_argument(std::string(problem));
}

// Takes 64 bits so that the range is tested before narrowing: 4294967301 would otherwise turn into
// 5 and pass. Both limits are allowed values.
int InRange(int64_t value, int least, int most, std::string_view what) {
  if (value < least || value > most)
    throw std::invalid_argument(fmt::format("{} is {}, not {} to {}", what, value, least, most));
  return static_cast<int>(value);
}

int Number(const Json& object, std::string_view key, int least, int most) {
  return InRange(object[key].AsLong(), least, most, key);
}

std::vector<Json> List(const Json& object, std::string_view key) {
  if (!object[key].IsArray()) throw std::invalid_argument(fmt::format("{} is not a list", key));
  return object[key].Items();
}

// Properties are text. Text that is not a number counts as 0, which is refused for "capacity",
// whose least value is 1, but accepted for "order" and "matchType".
int NumberProperty(const LevelDocument::Cell& cell, std::string_view key, int least, int most) {
  const auto found = cell.properties.find(key);
  if (found == cell.properties.end()) throw std::invalid_argument(fmt::format("a collector lacks \"{}\"", key));
  return InRange(ToInteger(Trim(found->second)).value_or(0), least, most, key);
}

LevelDocument::Cell ReadCell(const Json& entry) {
  const Json object = entry["TiledObject"];
  LevelDocument::Cell cell{object["Id"].AsInt(), entry["BubbleCount"].AsInt() > 0};
  for (const Json& property : List(object, "Properties")) {
    const std::string key = property["Key"].AsString();
    // The first of the two keys has to be noted while reading, because the map sorts its keys and
    // loses their order in the document.
    if (cell.firstLockProperty == 0 && (key == "Frame" || key == "wall"))
      cell.firstLockProperty = key == "Frame" ? Const::LOCK_FRAME : Const::LOCK_WALL;
    cell.properties[key] = property.GetString("Value");
  }
  return cell;
}

LevelDocument::Group ReadGroup(const Json& entry) {
  LevelDocument::Group group{.name = entry["Name"].AsString(), .useForDrop = entry.GetInt("UseForDrop") == 1};
  // Ratio and columns are read for drop groups only; in other groups they stay 0 and empty.
  if (group.useForDrop) {
    group.ratio = Number(entry, "Ratio", 0, kMaxNumber);
    for (const Json& column : List(entry, "DropPosList")) group.columns.push_back(column.AsInt());
  }
  for (const Json& item : List(entry, "Items")) {
    // `ids` and `ratios` grow together, since the draws use one position for both.
    const int id = group.ids.emplace_back(item["Id"].AsInt());
    group.ratios.push_back(InRange(item.GetLong("Ratio"), 0, kMaxNumber, "Ratio"));
    Require(!Id::IsBlaster(id) && !Id::IsWall(id), "a group holds an item that needs a cell's properties");
    Require(!Id::IsGiant(id), "a group holds a 2 by 2 item");
  }
  group.barrelWeights = entry.GetString("BarrelWeights");
  return group;
}

// Follows group ids through the items of each group. A chain from "group1" over "group2" to
// "group9" reaches depth 2 and passes; a group that holds itself reaches depth 3 and is refused.
// An id whose group does not exist is accepted, as drawing from it yields no item.
void CheckDraws(const LevelDocument& level, int id, int depth) {
  const std::optional<int> number = Id::GroupOf(id);
  const LevelDocument::Group* group = number ? level.FindGroup(fmt::format("group{}", *number)) : nullptr;
  if (!group) return;
  // Only three groups can be drawn from, so a longer chain has come round.
  Require(depth < 3, "a group draws from itself");
  Require(!group->ids.empty(), "a cell draws from an empty group");
  // The set visits a repeated id once, so long item lists do not multiply the recursion.
  for (const int next : std::set(group->ids.begin(), group->ids.end())) CheckDraws(level, next, depth + 1);
}

void CheckCollector(const LevelDocument::Cell& cell) {
  NumberProperty(cell, "capacity", 1, kMaxNumber);
  NumberProperty(cell, "order", -kMaxNumber, kMaxNumber);
  NumberProperty(cell, "matchType", 0, kLastColor);
}

// Runs for the separator and queue rows too. There `onBoard` is false, so 2 by 2 items, walls and
// blasters are refused outside the board.
void CheckCell(const LevelDocument& level, int column, int row) {
  const LevelDocument::Cell& cell = level.At(column, row);
  const auto onBoard = [&](int right, int up) { return column + right < level.width && row + up < level.boardHeight; };

  // The item also covers the cells to the right and above: on a board 9 wide, column 7 is the last
  // that fits.
  if (Id::IsGiant(cell.id)) Require(onBoard(1, 1), "a 2 by 2 item sticks out of the board");
  // Either sign of a wall, its id or its property, brings on the full check, and both then need
  // the property.
  if (Id::IsWall(cell.id) || cell.properties.contains("wall")) {
    Require(cell.properties.contains("wall") && onBoard(0, 0), "a wall lacks its group or is off the board");
    CheckCollector(cell);
    const auto offset = cell.properties.find("offset");
    Require(offset != cell.properties.end(), "a wall lacks \"offset\"");
    const std::vector<std::string_view> shift = Split(offset->second, ":");
    // An empty offset is accepted; otherwise it must be two whole numbers, as in "1:-2".
    Require(offset->second.empty() || (shift.size() == 2 && ToInteger(shift[0]) && ToInteger(shift[1])),
            "a wall's offset is not two numbers");
  }
  if (Id::IsBlaster(cell.id)) {
    CheckCollector(cell);
    const auto direction = std::ranges::find(Id::kBlasterDirections, NumberProperty(cell, "direction", 1, 7));
    Require(direction != Id::kBlasterDirections.end(), "a blaster's direction is not 1, 2, 4 or 7");
    // The first two entries of the direction table make a blaster that also covers the cell above;
    // the other two make one that covers the cell to the right.
    const bool upright = direction - Id::kBlasterDirections.begin() < 2;
    Require(onBoard(!upright, upright), "a blaster sticks out of the board");
  }
}

// Group items are searched as well as cells, because a potion may appear only through a draw.
void CheckPotions(const LevelDocument& level) {
  const auto isPotion = [](int id) { return id >= Id::PotionYellow && id <= Id::PotionOrange; };
  const bool hasPotions =
      std::ranges::any_of(level.cells, isPotion, &LevelDocument::Cell::id) ||
      std::ranges::any_of(level.groups, [&](const auto& group) { return std::ranges::any_of(group.ids, isPotion); });
  Require(!hasPotions || !level._potionColorData.empty(), "there are potions but no potion colours");
}

void CheckGuide(const Json& steps, int lastSlot) {
  for (const Json& step : steps.Items()) {
    for (const int slot : step.GetInts("highLightSlots")) InRange(slot, 0, lastSlot, "a highlighted cell");
    // The slots of the hand and the tip are checked only when the step uses them, so unused ones
    // may hold any number.
    if (step.GetBool("handActive")) InRange(step.GetInt("handSlotPos"), 0, lastSlot, "handSlotPos");
    if (step.GetInt("tipFollowType") == 1) InRange(step.GetInt("tipFollowSlotPos"), 0, lastSlot, "tipFollowSlotPos");
    // The number of arrows may not exceed the length of "arrowTypes".
    const int arrows = InRange(step.GetInt("arrowCount"), 0, step.Find("arrowTypes").Size(), "arrowCount");
    for (int i = 0; i < arrows; ++i) {
      if (step.GetInt("arrowFollowTypes", i) == 2)
        InRange(step.GetInt("arrowSlotTypeIndex", i), 0, lastSlot, "an arrow's cell");
    }
  }
}

}  // namespace

LevelDocument LevelDocument::Read(const Json& json) {
  LevelDocument level;
  level.width = Number(json, "Width", 1, kMaxWidth);
  level.rows = Number(json, "Height", 1, kMaxRows);
  level.moveCount = Number(json, "MoveCount", 1, kMaxNumber);
  for (const Json& star : List(json, "Stars"))
    level.stars.push_back(InRange(star.AsLong(), 1, INT32_MAX, "a star threshold"));
  Require(level.stars.size() >= 3, "there are fewer than three star thresholds");
  for (const Json& goal : List(json, "GoalList"))
    level.goals.push_back({goal.GetString("Name"), Number(goal, "Count", 0, kMaxNumber)});
  for (const Json& group : List(json, "GroupList")) level.groups.push_back(ReadGroup(group));
  for (const Json& color : List(json, "PotionColorData"))
    level._potionColorData.push_back(InRange(color.AsLong(), 0, kLastColor, "a potion colour"));
  for (const Json& cell : List(json, "CellList")) level.cells.push_back(ReadCell(cell));
  // Must come before the first use of `At`, which computes its index from width and rows. The
  // product is widened before it is compared.
  Require(std::ssize(level.cells) == std::ptrdiff_t{level.width} * level.rows,
          "CellList does not hold Width times Height cells");

  while (level.boardHeight < level.rows && level.At(0, level.boardHeight).id != Id::Seperator) ++level.boardHeight;
  // The board ends below the first separator in column 0, or takes in all rows if there is none. A
  // separator in the bottom row leaves a height of 0.
  Require(level.boardHeight > 0, "the board has no rows");
  for (int column = 0; column < level.width; ++column) {
    for (int row = 0; row < level.rows; ++row) CheckCell(level, column, row);
  }
  for (const int id : {Id::Group1, Id::Group2, Id::Group9}) {
    const Group* group = level.FindGroup(fmt::format("group{}", *Id::GroupOf(id)));
    // An empty group is tolerated as long as no cell and no other checked group draws from it.
    if (group && (!group->ids.empty() || std::ranges::count(level.cells, id, &Cell::id) > 0)) CheckDraws(level, id, 0);
  }
  // Covers drop groups of any name, because refills pick from the items and take the largest
  // ratio, which needs at least one element.
  for (const Group& group : level.groups) Require(!group.useForDrop || !group.ids.empty(), "a drop group is empty");
  CheckPotions(level);

  // A board of 9 columns and 10 rows has the slots 0 to 89.
  const int lastSlot = level.width * level.boardHeight - 1;
  CheckGuide(json.Find("Guide"), lastSlot);
  if (const Json glimmer = json.Find("Glimmer")) {
    level._glimmerMove = glimmer.GetInt("move");
    for (const Json& slots : glimmer.Find("GlimmerList").Items()) {
      for (const int slot : level.glimmerList.emplace_back(slots.GetInts()))
        InRange(slot, 0, lastSlot, "a glimmer cell");
    }
  }
  return level;
}

void LevelDocument::RequireGoal() const {
  Require(std::ranges::any_of(goals, [](const Goal& goal) { return goal.count > 0; }), "no goal asks for anything");
}

// The pointer leads into `groups` and is valid only while that list is unchanged.
const LevelDocument::Group* LevelDocument::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find(groups, name, &Group::name);
  return found != groups.end() ? &*found : nullptr;
}

}  // namespace tovik
