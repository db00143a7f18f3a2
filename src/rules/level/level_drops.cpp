#include <algorithm>

#include "engine/core/random.h"
#include "rules/constants/item_tables.h"
#include "rules/level/level.h"
#include "rules/level/tiled_editor_id.h"

namespace tovik {
namespace {

using Group = LevelDocument::Group;

constexpr std::string_view kMainGroup = "group1";

std::string_view GoalStringOf(int id) {
  const auto found = Const::IDTOGoalString.find(id);
  return found != Const::IDTOGoalString.end() ? std::string_view(found->second) : "";
}

/// The goal string of the group's first item that has one.
std::string_view GetGoalName(const Group& group) {
  const auto item = std::ranges::find_if(group.ids, [](int id) { return !GoalStringOf(id).empty(); });
  return item != group.ids.end() ? GoalStringOf(*item) : "";
}

/// By the items' ratios, or evenly when those are all 0.
int PickId(const Group& group) {
  const int position = Random().Weighted(group.ratios);
  return position >= 0 ? group.ids[position] : Random().Pick(group.ids);
}

}  // namespace

int Level::Replaced(int id) const {
  const auto found = ids.find(id);
  return found != ids.end() ? found->second : id;
}

int Level::CellId2Bit(int id, Draw draw) {
  // The document has no cycle of groups, but the replacements, which come from elsewhere, could close one.
  constexpr int kMaxDraws = 16;
  for (int draws = 0; draws < kMaxDraws; ++draws) {
    id = Replaced(id);
    const std::optional<int> group = TiledEditorId::GroupOf(id);
    if (!group) return TiledEditorId::ToBit(id);
    id = GetRandomCellIdByGroupName(*group, draw);
  }
  throw std::invalid_argument("a group draws from itself");
}

int Level::GetRandomCellIdByGroupName(int groupNumber, Draw draw) {
  const Group* group = document.FindGroup(fmt::format("group{}", groupNumber));
  if (!group) return TiledEditorId::None;
  const int id = groupNumber <= 2 ? dealer.GetRandomStartGroupId(groupNumber - 1, group->ids) : PickId(*group);
  if (draw == Draw::ForBoard) CountAsMade(*group, id);
  return id;
}

LevelGoal* Level::GoalOf(const Group& group) {
  const std::string_view name = GetGoalName(group);
  const auto goal = std::ranges::find(goals, name, &LevelGoal::name);
  return !name.empty() && goal != goals.end() ? &*goal : nullptr;
}

void Level::CountAsMade(const Group& group, int id) {
  if (LevelGoal* goal = GoalOf(group); goal && GoalStringOf(id) == goal->name) --goal->needCreateCount;
}

int Level::CreateCellBit(int column) {
  if (column >= 0 && column < document.width && !predefinedColumns[column].empty()) {
    const int bit = predefinedColumns[column].front();
    predefinedColumns[column].pop_front();
    return bit;
  }

  std::vector<int> weights;
  for (const Group& group : document.groups) {
    const bool feedsColumn =
        group.useForDrop && (group.columns.empty() || std::ranges::count(group.columns, column) > 0);
    const LevelGoal* goal = GoalOf(group);
    const bool hasItemsLeft = goal ? goal->needCreateCount > 0 : GetGoalName(group).empty();
    weights.push_back(feedsColumn && hasItemsLeft ? group.ratio : 0);
  }
  const int chosen = Random().Weighted(weights);
  return chosen >= 0 ? RandomPickItemInGroup(document.groups[chosen]) : Const::SHAPE_EMPTY;
}

int Level::RandomPickItemInGroup(const Group& group) {
  const bool followsDifficulty = group.name == kMainGroup && std::ranges::max(group.ratios) == 0;
  const int id = followsDifficulty ? dealer.GetRandomGroupId(group.ids) : PickId(group);
  CountAsMade(group, id);
  return CellId2Bit(id);
}

const Group* Level::MainDropGroup() const {
  const auto group =
      std::ranges::find_if(document.groups, [](const Group& g) { return g.useForDrop && g.name == kMainGroup; });
  return group != document.groups.end() ? &*group : nullptr;
}

int Level::GetRandomItemType() {
  const Group* group = MainDropGroup();
  return group ? CellId2Bit(Random().Pick(group->ids)) : 0;
}

int Level::GetRandomCubeType() {
  std::vector<int> cubes = GetFallCube();
  std::erase_if(cubes, [](int id) { return id < TiledEditorId::SolidColor1 || id > TiledEditorId::SolidColor6; });
  return cubes.empty() ? 0 : TiledEditorId::ToBit(Random().Pick(cubes));
}

std::vector<int> Level::GetFallCube() const {
  std::vector<int> result;
  for (const Group& group : document.groups) {
    if (group.useForDrop && group.name == kMainGroup) result.insert(result.end(), group.ids.begin(), group.ids.end());
  }
  return result;
}

}  // namespace tovik
