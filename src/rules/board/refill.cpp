/*
 * Creates the item that enters a column from above. The level proposes an item first; if it is a
 * cube and the dream difficulty is open, BiasedCube may replace its colour by a weighted draw over
 * the level's falling colours.
 */
#include "rules/board/refill.h"

#include "rules/board/level_manager.h"
#include "rules/difficulty/fall_diff_booster_score_manager.h"
#include "rules/level/level.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kDownWeight = 5, kSideWeight = 1;

/// 0 unless the cell holds a cube.
int ColorIn(Ref<Slot> cell) { return cell && cell->IsBall() ? Util::ColorNumberByBit(cell->ShapeBit()) : 0; }

/// The bit of a cube that repeats each neighbour's colour with the probability `repeat`; 0 when there is no choice.
int BiasedCube(const Slot& cell, float repeat) {
  std::vector<int> colors = LevelManager::CurrentLevel().GetFallCube();
  std::erase_if(colors, [](int id) { return !Util::BitIsCube(id * Const::SHAPE); });
  const float count = static_cast<float>(colors.size());
  if (count < 2) return 0;

  // Empty cells are skipped to find the item that the new cube would come to rest on.
  Ref<Slot> below = cell.below;
  while (below && below->IsEmpty()) below = below->below;
  const std::pair<int, float> neighbors[] = {{ColorIn(below), kDownWeight},
                                             {ColorIn(LevelManager::GetSlot(cell.X - 1, cell.Y)), kSideWeight},
                                             {ColorIn(LevelManager::GetSlot(cell.X + 1, cell.Y)), kSideWeight}};
  std::vector<float> sums;
  float total = 0;
  for (const int color : colors) {
    for (const auto& [theirs, weight] : neighbors) {
      // With four colours, a repeat of 0.4, red below and no cube at the sides, red weighs 5 × 0.4
      // + 2 × 0.25 = 2.5 and each other colour 5 × 0.2 + 0.5 = 1.5, of 7 in all. A repeat of 1 /
      // count leans neither way.
      total += weight * (theirs == 0 ? 1 / count : theirs == color ? repeat : (1 - repeat) / (count - 1));
    }
    sums.push_back(total);
  }
  const float draw = Random().Float(0, total);
  const auto winner = std::ranges::find_if(sums, [&](float sum) { return sum > draw; });
  // A draw equal to the total has no winner; the 0 makes CreateCube keep the level's own colour.
  return winner == sums.end() ? 0 : colors[winner - sums.begin()] * Const::SHAPE;
}

}  // namespace

Ref<Shape> Refill::CreateCube(const Slot& cell) {
  const int bit = LevelManager::CurrentLevel().CreateCellBit(cell.X);
  const auto dream = FallDiffBoosterScoreManager::Instance();
  const bool isBiased = dream && dream->GetState() && Util::BitIsCube(Util::ShapeTypeByBit(bit));
  const int biased = isBiased ? BiasedCube(cell, dream->GetCurrentFallDiff()) : 0;
  // -1 would be a hole.
  return bit > 0 ? ShapeFactory::GetShape(biased != 0 ? biased : bit) : nullptr;
}

}  // namespace tovik
