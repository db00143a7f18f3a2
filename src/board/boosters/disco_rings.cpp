#include "board/boosters/disco.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

constexpr float kWindUp = 2.28f, kRingInterval = 0.018f;
constexpr int kReach = 8, kRingCount = 25;

/// The ring of a cell, by the larger and then the smaller of its two distances from the centre.
// clang-format off
constexpr int kRingOf[kReach + 1][kReach + 1] = {
    {-1},
    { 0,  1},
    { 2,  3,  4},
    { 5,  5,  6,  8},
    { 7,  7,  9, 10, 11},
    {10, 10, 11, 11, 13, 14},
    {12, 12, 13, 13, 14, 16, 18},
    {14, 14, 14, 15, 17, 18, 20, 21},
    {16, 17, 17, 18, 19, 20, 22, 23, 24},
};
// clang-format on

std::array<Slots, kRingCount> RingsAround(const Slot& centre) {
  std::array<Slots, kRingCount> rings;
  for (const Ref<Slot> cell : LevelManager::slots) {
    const auto [near, far] = std::minmax({std::abs(cell->X - centre.X), std::abs(cell->Y - centre.Y)});
    if (far > 0 && far <= kReach) rings[kRingOf[far][near]].push_back(cell);
  }
  return rings;
}

}  // namespace

void Disco::Double(Ref<Slot> target) {
  const Ref<Slot> own = slot;
  FallManager::StopFall();
  FallManager::HoldMove(4);
  FallManager::CollectUseItem(own);
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->IsBall()) cell->SetUsing(own);
  }
  PlaySound("combo_disco_disco");
  ShowEffect("effect_disco&disco_shiyong", 4.31f, target->Position());

  for (int number = 1; const Slots& ring : RingsAround(*target)) {
    Schedule(kWindUp + kRingInterval * number++, [ring, blow = BlowFor({})] {
      for (const Ref<Slot> cell : ring) LevelManager::TryUseShape(cell, blow);
    });
  }
  const int span = std::max({own->X, LevelManager::gridWidth - own->X, own->Y, LevelManager::gridHeight - own->Y});
  Schedule(kWindUp + 0.2f + 3 * kRingInterval * span, [own] {
    // Cubes under walls have outlived the blast.
    for (const Ref<Slot> cell : LevelManager::slots) {
      if (cell->IsUsing() && cell->useBy == own) cell->shape->isUsing = false;
    }
    FallManager::RemoveUseItem(own);
    FallManager::StartFall();
  });
  Absorb(this);
}

}  // namespace tovik
