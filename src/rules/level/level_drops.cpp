/*
 * Decides what random cells and refills become, and keeps count of the goal items still to be
 * made. A refill comes from the column's queue if it holds anything; otherwise a drop group is
 * drawn by ratio, then an item in it. `_cellId2Bit` resolves an id through replacements and groups
 * until a plain item remains. Draws for the board lower `needCreateCount` of the group's goal, and
 * once that reaches 0 the drop groups feeding the goal stop. Preload draws leave the count alone.
 */
#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "rules/constants/item_tables.h"
#include "rules/difficulty/diff_manager.h"
#include "rules/level/level.h"
#include "rules/level/tiled_editor_id.h"

namespace tovik {
namespace {

using Group = LevelDocument::Group;

constexpr std::string_view kMainGroup = "group1";
/// The groups whose start cells follow the difficulty, by their selection.
constexpr std::string_view kStartGroups[] = {"group1", "group2"};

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

/// Draws which of `count` item positions are favoured: 3 of 5 or more, 2 of 3 or 4, else 1. Fills `positions` with
/// them and `sums` with the running weights, where a favoured one weighs `favouredWeight` and the others 1. Gives the
/// total.
float DrawFavourites(int count, float favouredWeight, std::vector<int>& positions, std::vector<float>& sums) {
  // An empty list gets no favourites.
  const int favourites = count >= 5 ? 3 : count >= 3 ? 2 : std::min(count, 1);
  positions.resize(count);
  std::iota(positions.begin(), positions.end(), 0);
  while (std::ssize(positions) > favourites) positions.erase(positions.begin() + Random().Int(std::ssize(positions)));

  sums.clear();
  float total = 0;
  for (int position = 0; position < count; ++position) {
    // For 3 positions, a favoured weight of 2 and favourites 0 and 2, the sums are 2, 3, 5 and the
    // total is 5.
    total += std::ranges::count(positions, position) > 0 ? favouredWeight : 1.0f;
    sums.push_back(total);
  }
  return total;
}

/// The first position whose running sum exceeds a draw from [0, `total`]; `fallback` when none does.
int DrawPosition(const std::vector<float>& sums, float total, int fallback) {
  // With the sums 2, 3, 5 a draw of 2.5 gives position 1, and a draw of exactly 5 exceeds nothing
  // and gives the fallback.
  const float drawn = Random().Float(0, total);
  const auto found = std::ranges::find_if(sums, [&](float sum) { return sum > drawn; });
  return found != sums.end() ? static_cast<int>(found - sums.begin()) : fallback;
}

}  // namespace

// The kept sums are indexed by position, so `ids` has to be the same list from one redraw to the
// next.
int Level::GetRandomGroupId(const std::vector<int>& ids) {
  const Ref<DiffManager> diff = DiffManager::Instance();
  if (!diff) return TiledEditorId::None;
  const int count = static_cast<int>(ids.size());
  if (Const::DIFFLEVEL == 0) return ids.at(Random().Int(count));

  // Drawn whether or not it is needed, so the number of random draws does not depend on how the
  // later one falls.
  const int fallback = Random().Int(count);
  // The change is taken up in any phase, not only the special one, so the favourites are ready
  // when that phase uses them. Clearing the flag keeps the next refill from drawing them again.
  if (randomIds.empty() || diff->isChangeState) {
    diff->isChangeState = false;
    sum = DrawFavourites(count, Const::DIFFFALLWEIGHT.at(Const::DIFFLEVEL - 1), randomIds, idRatio);
  }
  if (diff->GetNowDiffState() == DiffState::Special) return ids.at(DrawPosition(idRatio, sum, fallback));
  // Evenly: the position whose unit holds the draw.
  const int position = static_cast<int>(Random().Float(0, static_cast<float>(count)));
  // A draw equal to `count` would land one past the end.
  return ids.at(position < count ? position : fallback);
}

int Level::GetRandomStartGroupId(const Group& group) {
  const int count = static_cast<int>(group.ids.size());
  // Gives 0 for "group1", 1 for "group2" and 2 for any other name, which then goes by ratios.
  const auto selection = std::ranges::find(kStartGroups, group.name) - std::begin(kStartGroups);
  if (selection < std::ssize(kStartGroups)) {
    if (!DiffManager::Instance()) return TiledEditorId::None;
    if (Const::DIFFLEVEL == 0) return group.ids.at(Random().Int(count));
    const int fallback = Random().Int(count);
    // Filled by the first draw after `_construct` has emptied it, which may already happen for a
    // queue or the preload list. The board's cells then share the same favourites.
    if (sRandomIds[selection].empty()) {
      sSum[selection] = DrawFavourites(count, Const::DIFFSTARTWEIGHT[selection].at(Const::DIFFLEVEL - 1),
                                       sRandomIds[selection], sIdRatio[selection]);
    }
    return group.ids.at(DrawPosition(sIdRatio[selection], sSum[selection], fallback));
  }

  std::vector<float> sums;
  float total = 0;
  // Ratios 1, 0, 3 give the sums 1, 1, 4. A draw of 0.5 picks item 0 and a draw of 1 picks item 2;
  // item 1 is never picked, since its sum equals the one before.
  for (const int ratio : group.ratios) sums.push_back(total += static_cast<float>(ratio));
  const float drawn = Random().Float(0, total);
  if (total <= 0) return group.ids.at(Random().Int(count));
  // A draw of the total itself is the last item's.
  const auto found = std::ranges::find_if(sums, [&](float sum) { return sum > drawn; });
  return group.ids.at(found != sums.end() ? found - sums.begin() : count - 1);
}

// Takes a single step: the result is not looked up again here.
int Level::Replaced(int id) const {
  const auto found = _ids.find(id);
  return found != _ids.end() ? found->second : id;
}

// Each pass replaces the id, then either ends at a plain item or draws from its group. A cell of
// "group1" that draws "group2", which draws a colour, ends in the third pass. An unknown id is
// logged but still converted.
int Level::_cellId2Bit(int id, Draw draw) {
  // The document has no cycle of groups, but the replacements, which come from elsewhere, could close one.
  constexpr int kMaxDraws = 16;
  for (int draws = 0; draws < kMaxDraws; ++draws) {
    id = Replaced(id);
    const std::optional<int> group = TiledEditorId::GroupOf(id);
    if (!group) {
      if (!TiledEditorId::IsKnown(id)) DevLog::Write(fmt::format("TiledEditorId not catched: {}", id));
      return TiledEditorId::ToBit(id);
    }
    id = _getRandomCellIdByGroupName(*group, draw);
  }
  throw std::invalid_argument("a group draws from itself");
}

int Level::_getRandomCellIdByGroupName(int groupNumber, Draw draw) {
  const Group* group = document.FindGroup(fmt::format("group{}", groupNumber));
  if (!group) return TiledEditorId::None;
  const int id = GetRandomStartGroupId(*group);
  if (draw == Draw::ForBoard) CountAsMade(*group, id);
  return id;
}

// A group is tied to a goal by its first item that has a goal string; goal strings of later items
// play no part. The pointer leads into `goals`, so that list must not change while it is held.
LevelGoal* Level::GoalOf(const Group& group) {
  const std::string_view name = GetGoalName(group);
  const auto goal = std::ranges::find(goals, name, &LevelGoal::name);
  return !name.empty() && goal != goals.end() ? &*goal : nullptr;
}

// The number may fall below 0, as during the queue draws before it is set, so readers test for
// more than 0.
void Level::CountAsMade(const Group& group, int id) {
  if (LevelGoal* goal = GoalOf(group); goal && GoalStringOf(id) == goal->name) --goal->needCreateCount;
}

int Level::CreateCellBit(int column) {
  // A column outside the board has no queue but can still get an item from groups that feed every
  // column.
  if (column >= 0 && column < document.width && !predefinedColumns[column].empty()) {
    const int bit = predefinedColumns[column].front();
    predefinedColumns[column].pop_front();
    return bit;
  }

  std::vector<int> weights;
  for (const Group& group : dropGroups) {
    const bool feedsColumn = group.columns.empty() || std::ranges::count(group.columns, column) > 0;
    const LevelGoal* goal = GoalOf(group);
    // A group without goal items is unlimited. One whose goal string matches no goal of this level
    // yields nothing, and one with a goal runs until its number is used up.
    const bool hasItemsLeft = goal ? goal->needCreateCount > 0 : GetGoalName(group).empty();
    // Excluded groups get weight 0 instead of being left out, so positions still match
    // `dropGroups`. With ratios 3 and 1 and the first goal used up, the weights are 0 and 1.
    weights.push_back(feedsColumn && hasItemsLeft ? group.ratio : 0);
  }
  const int chosen = Random().Weighted(weights);
  return chosen >= 0 ? _randomPickitemInGroup(dropGroups[chosen]) : Const::SHAPE_EMPTY;
}

int Level::_randomPickitemInGroup(const Group& group) {
  // Taking the largest ratio needs a nonempty list, which `Read` ensures for drop groups.
  const bool followsDifficulty = group.name == kMainGroup && std::ranges::max(group.ratios) == 0;
  const int id = followsDifficulty ? GetRandomGroupId(group.ids) : PickId(group);
  // Counts the picked id itself. If that is a group id, the draw inside `_cellId2Bit` is counted
  // for the inner group.
  CountAsMade(group, id);
  return _cellId2Bit(id);
}

const Group* Level::MainDropGroup() const {
  const auto group = std::ranges::find(dropGroups, kMainGroup, &Group::name);
  return group != dropGroups.end() ? &*group : nullptr;
}

// Picks evenly, whatever the ratios say.
int Level::GetRandomItemType() {
  const Group* group = MainDropGroup();
  return group ? _cellId2Bit(Random().Pick(group->ids)) : 0;
}

int Level::GetRandomCubeType() {
  std::vector<int> cubes = GetFallCube();
  // Keeps plain colours only. Their ids go straight to `ToBit`, so no replacement applies to them.
  std::erase_if(cubes, [](int id) { return id < TiledEditorId::SolidColor1 || id > TiledEditorId::SolidColor6; });
  return cubes.empty() ? 0 : TiledEditorId::ToBit(Random().Pick(cubes));
}

// Joins all drop groups of that name, while `MainDropGroup` takes the first. Repeated ids stay,
// which makes them likelier in an even pick.
std::vector<int> Level::GetFallCube() const {
  std::vector<int> result;
  for (const Group& group : dropGroups) {
    if (group.name == kMainGroup) result.insert(result.end(), group.ids.begin(), group.ids.end());
  }
  return result;
}

}  // namespace tovik
