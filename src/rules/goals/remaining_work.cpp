// The figure by which the analytics judge how far a level has got.

#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"

namespace tovik {
namespace {

/// The work of one piece that is still to be collected.
constexpr std::pair<std::string_view, float> kWorkPerPiece[] = {
    {"Balloon", 1}, {"Bubble", 1},       {"Carrot", 1}, {"ColoredBalloon", 1},
    {"Jelly", 1},   {"ColoredCrate", 1}, {"Pinata", 1}, {"LightBulb", 2}};

}  // namespace

std::string CollectionManager::GetRemainGoalScore() const {
  const auto wants = [this](std::string_view name) { return HasGoal(GoalTypeOf(name)); };
  float work = 0;
  for (const auto& [name, each] : kWorkPerPiece) work += each * GetGoalCount(GoalTypeOf(name));

  const bool ducks = wants("Duck") || wants("GiantDuck"), crates = wants("Crate"), bulbs = wants("LightBulb");
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (!cell->shape) continue;
    const Shape& item = *cell->shape;
    const bool isPlainCrate = item.typeBit == Const::ITEM_CRATE && item.GetGoalType() == GoalTypeOf("Crate");
    if (ducks && item.typeBit == Const::BALL_DUCK) work += (cell->Y + 1) * 0.5f;
    if (ducks && item.typeBit == Const::ITEM_DUCK4) work += cell->Y + 1;
    if (crates && isPlainCrate) work += item.GetCurrentState();
    if (bulbs && item.typeBit == Const::BALL_LIGHT && item.GetCurrentState() != 0) work -= 1;
  }
  return fmt::format("{:.1f}", work);
}

}  // namespace tovik
