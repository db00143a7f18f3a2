#include "board/boosters/disco.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

constexpr float kWindUp = 2.28f, kRingInterval = 0.018f;
constexpr int kReach = 8, kRingCount = 25;
/// Over the board's other effects.
constexpr int kBlastSiblingIndex = 300;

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

}  // namespace

const std::array<std::vector<std::pair<int, int>>, kRingCount>& Disco::steps() {
  static const auto rings = [] {
    std::array<std::vector<std::pair<int, int>>, kRingCount> made;
    // Column by column, so that a ring strikes its cells in board order.
    for (int dx = -kReach; dx <= kReach; ++dx) {
      for (int dy = -kReach; dy <= kReach; ++dy) {
        const auto [near, far] = std::minmax({std::abs(dx), std::abs(dy)});
        if (far > 0) made[kRingOf[far][near]].emplace_back(dx, dy);
      }
    }
    return made;
  }();
  return rings;
}

void Disco::Double(Ref<Slot> target) {
  const Ref<Slot> own = slot;
  const SharedHolds held = TakeMoveHolds();
  held->Add(FallManager::StopFall("two discos"));
  TouchedUntil(4, "two discos");
  held->Add(FallManager::CollectUseItem(own, "two discos"));
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->IsBall()) cell->SetUsing(own);
  }
  PlaySound("combo_disco_disco");
  ShowBoardEffect("effect_disco&disco_shiyong", 4.31f, target->Position(), kBlastSiblingIndex, RenderLayer::Item);

  for (int number = 1; const auto& ring : steps()) {
    Slots cells;
    for (const auto [dx, dy] : ring) {
      if (const Ref<Slot> cell = LevelManager::GetSlot(target->X + dx, target->Y + dy)) cells.push_back(cell);
    }
    Schedule(kWindUp + kRingInterval * number++, [cells = std::move(cells), blow = BlowFor({})] {
      for (const Ref<Slot> cell : cells) LevelManager::TryUseShape(cell, blow);
    });
  }
  const int span = std::max({own->X, LevelManager::gridWidth - own->X, own->Y, LevelManager::gridHeight - own->Y});
  Schedule(kWindUp + 0.2f + 3 * kRingInterval * span, [own, held] {
    // Cubes under walls have outlived the blast.
    for (const Ref<Slot> cell : LevelManager::slots) {
      if (cell->IsUsing() && cell->useBy == own) cell->shape->isUsing = false;
    }
    FallManager::StartFall(*held);
  });
  Absorb(this);
}

}  // namespace tovik
