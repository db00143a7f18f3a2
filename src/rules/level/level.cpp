/*
 * Turns a level document into the state of one game and answers questions about it. `Load` reads
 * the document and builds from it; `Reload` builds again from the kept document, then sets the
 * moves and the balloon number. The id replacements are read first, because goals, queues and the
 * preload list all resolve ids through them. Random cells are drawn while building, so each build
 * can give other items.
 */
#include "rules/level/level.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "framework/models/model_manager.h"
#include "rules/constants/item_tables.h"
#include "rules/level/level_link.h"
#include "rules/level/tiled_editor_id.h"

namespace tovik {
namespace {

constexpr int kLockMask = 0xF0;

bool IsBalloonGoal(int goalType) {
  return goalType == Const::GOAL_TYPE.at("Balloon") || goalType == Const::GOAL_TYPE.at("Donut");
}

IdReplacements ReadReplacements() {
  IdReplacements ids;
  for (const auto& [key, value] : GetModelData(ModelName::kABStrategy).Find("item").Members()) {
    if (const std::optional<int64_t> id = ToInteger(Trim(key))) ids[static_cast<int>(*id)] = value.GetInt();
  }
  return ids;
}

}  // namespace

// A refusal by `Read` leaves the object unchanged, but `Build` can still throw over the goals
// after the document and `data` have been replaced.
void Level::Load(const Json& json) {
  document = LevelDocument::Read(json);
  data = json;
  Build();
  _buildBorder();
}

void Level::Reload() {
  if (!data) return;
  Build();
  _buildBorder();
  // Has to follow `Build`, which sets the moves to 0.
  currentMoves = document.moveCount;
  SetProduceGoalCount();
}

void Level::Build() {
  _ids = ReadReplacements();
  _construct();
  currentMoves = 0;
  state = Const::LEVEL_STATE::NORMAL;
  isPropState = false;

  _buildGoalList();
  // Before the goals' numbers are set: items waiting in a queue do not count against them.
  BuildQueues();
  dropGroups.clear();
  for (const LevelDocument::Group& group : document.groups) {
    if (group.useForDrop) dropGroups.push_back(group);
  }
  // Only goals fed by a drop group get a number here. Two groups that feed the same goal share it:
  // the full count is assigned twice, not added up.
  for (const LevelDocument::Group& group : dropGroups) {
    if (LevelGoal* goal = GoalOf(group)) goal->needCreateCount = goal->count;
  }
  BuildPreloadList();
}

void Level::_construct() {
  randomIds.clear();
  idRatio.clear();
  sum = 0;
  sRandomIds = {};
  sIdRatio = {};
  sSum = {};
}

void Level::_buildBorder() { borderFlags = BuildBorder(document); }

void Level::_buildGoalList() {
  goals.clear();
  for (const auto& [name, count] : document.goals) {
    // A goal that names nothing would show without an icon and could never be met.
    if (goals.emplace_back(MakeGoal(name, count)).itemType == 0) throw std::invalid_argument(name + " is not a goal");
  }
  const auto makesBubbles = [](const LevelGoal& goal) {
    return std::ranges::count(Const::CreateBubbleItems, goal.itemType) > 0;
  };
  // However many goals need bubbles, one bubble goal is added. It comes before the checks below,
  // so it takes one of the four places.
  if (std::ranges::any_of(goals, makesBubbles)) goals.push_back(MakeGoal("bubblegoal"));
  std::ranges::stable_sort(goals, {}, &LevelGoal::order);

  if (goals.size() > LevelDocument::kMaxGoals) throw std::invalid_argument("there are more than four goals");
  for (const LevelGoal& goal : goals) {
    // Compares item types rather than names, so two names for the same item are refused as well.
    if (std::ranges::count(goals, goal.itemType, &LevelGoal::itemType) > 1)
      throw std::invalid_argument(goal.name + " is repeated");
  }
}

void Level::BuildQueues() {
  predefinedColumns.assign(document.width, {});
  for (int column = 0; column < document.width; ++column) {
    // The separator lies at row `boardHeight`, so a board of 9 rows has its queue from row 10 up,
    // and the lowest item enters first. Empty cells are skipped and leave no gap. Without a
    // separator the loop does not run.
    for (int row = document.boardHeight + 1; row < document.rows; ++row) {
      if (const int bit = GetCellBit(column, row).bit; bit != Const::SHAPE_NULL)
        predefinedColumns[column].push_back(bit);
    }
  }
}

// A random cell adds just one sample draw here. The items of the groups are therefore added too,
// since the board may later draw others.
void Level::BuildPreloadList() {
  std::vector<int> bits;
  for (const LevelDocument::Cell& cell : document.cells) {
    // The bit is copied out of the list, because later insertions may move the elements.
    const int bit = bits.emplace_back(_cellId2Bit(cell.id, Draw::ForPreload));
    if (cell.hasBubble) bits.push_back(Const::LOCK_BUBBLE);
    LevelLink::GetLinkIDs(bit, bits);
    if (cell.firstLockProperty != 0) bits.push_back(cell.firstLockProperty);
  }
  for (const LevelDocument::Group& group : document.groups) {
    for (const int id : group.ids) bits.push_back(_cellId2Bit(id, Draw::ForPreload));
  }

  cacheItemBitSet.clear();
  for (const int bit : bits) {
    if (std::ranges::count(cacheItemBitSet, bit) == 0) cacheItemBitSet.push_back(bit);
  }
}

// A goal of 10 balloons with 3 already among the cells leaves 7 to make. The whole cell list is
// counted, queue rows included.
void Level::SetProduceGoalCount() {
  _balloonCount = std::ranges::count_if(document.cells, [](const LevelDocument::Cell& cell) {
    return cell.id == TiledEditorId::Balloon || cell.id == TiledEditorId::Donut;
  });
  for (const LevelGoal& goal : goals) {
    if (IsBalloonGoal(goal.itemType)) _balloonCount = goal.count - _balloonCount;
  }
}

CellData Level::GetCellBit(int column, int row) {
  const LevelDocument::Cell& cell = document.At(column, row);
  const int key = Replaced(cell.id);
  CellData result{_cellId2Bit(key)};
  // Counts the cell's own id, after replacement. An item drawn from a group is counted during the
  // draw instead.
  for (LevelGoal& goal : goals) {
    if (goal.needCreateCount > 0 && std::ranges::count(goal.tiledEditorIds, key) > 0) --goal.needCreateCount;
  }

  const bool isWall = cell.properties.contains("wall");
  if (isWall) result.bit |= Const::LOCK_WALL;
  if (cell.properties.contains("Frame")) result.bit |= Const::LOCK_FRAME;
  // The bits of a bubble and a cage together would spell a wall that nothing can remove.
  if (cell.hasBubble && (result.bit & kLockMask) == 0) result.bit |= Const::LOCK_BUBBLE;
  if (isWall || TiledEditorId::IsBlaster(cell.id)) result.properties = cell.properties;
  return result;
}

float Level::GetStar(int starIndex) const {
  return starIndex >= 0 && starIndex < std::min<int>(document.stars.size(), 3) ? document.stars[starIndex] : 0;
}

std::string Level::Version() const {
  const std::string version = data.GetString("Version");
  return version.empty() ? "null" : version;
}

// In the cycle 2, 4, 5 the colour 2 gives 4, and 5 wraps round to 2. A colour outside the cycle is
// treated like the first entry, so it gives 4 here.
int Level::GetNextPothonColor(int color) const {
  const std::vector<int>& cycle = document._potionColorData;
  if (cycle.empty()) return color;
  const size_t position = std::ranges::find(cycle, color) - cycle.begin();
  return cycle[(position % cycle.size() + 1) % cycle.size()];
}

int Level::GetCollectGoalCount(int goalType) const { return IsBalloonGoal(goalType) ? _balloonCount : 0; }

std::string Level::GetBarrelWeights(int column, int row) const {
  // The subtraction is done in 64 bits, so an extreme cell id cannot overflow it.
  const std::string name = fmt::format("group{}", int64_t{document.At(column, row).id} - TiledEditorId::Group1 + 1);
  // Searches from the end, so among groups of the same name the last one counts, whereas
  // `FindGroup` gives the first.
  const auto last =
      std::ranges::find(document.groups.rbegin(), document.groups.rend(), name, &LevelDocument::Group::name);
  return last != document.groups.rend() ? last->barrelWeights : "";
}

}  // namespace tovik
