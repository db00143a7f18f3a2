#include "board/core/shuffle_animation.h"
#include "framework/constants/notices/board.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/board/shape_music_manager.h"

namespace tovik {
namespace {

constexpr float kShuffleTime = 1.5f;

bool IsCandidate(Ref<Slot> cell) { return cell->shape && cell->shape->IsSolidColorItem() && !cell->isCovered; }

/// The colours that more than one item has, in the order in which they first appear.
std::vector<int> PairableColors(const std::vector<LevelManager::ShuffleItem>& items) {
  std::vector<int> colors;
  for (const LevelManager::ShuffleItem& item : items) {
    const auto alike = std::ranges::count(items, item.groupIdx, &LevelManager::ShuffleItem::groupIdx);
    if (alike > 1 && std::ranges::count(colors, item.groupIdx) == 0) colors.push_back(item.groupIdx);
  }
  return colors;
}

/// The first of `cells` with a neighbour among them whose item is free to move, and that neighbour; empty if none.
Slots FindPairSite(const Slots& cells) {
  for (const Ref<Slot> cell : cells) {
    for (const Ref<Slot> neighbor : LevelManager::GetNeighborSlots(cell)) {
      if (std::ranges::count(cells, neighbor) > 0 && !neighbor->shape->IsDock()) return {cell, neighbor};
    }
  }
  return {};
}

/// Puts `cube` into `cell` where it stands, without sorting it there, and lets it glide.
void Glide(Ref<Slot> cell, Ref<Shape> cube) {
  const Ref<Node> node = cube->node;
  const Vec3 from = node->LocalPosition();
  cell->SetShape(cube, false);
  node->SetLocalPosition(from);
  // A cube shuffled again before it arrived keeps one glide.
  if (const Ref<ShuffleAnimation> running = node->Get<ShuffleAnimation>()) {
    tween::Kill(node);
    running->AnimationCompleted();
  }
  node->Add<ShuffleAnimation>()->ShuffleWith(cell, cube);
}

}  // namespace

void LevelManager::ShuffleAllCubes(bool isDo) {
  if (!isDo || _isInShuffle) return;
  std::vector<ShuffleItem> items;
  Slots cells;
  for (const Ref<Slot> cell : slots) {
    if (!IsCandidate(cell)) continue;
    items.push_back({cell->shape, cell, cell->ShapeBit() >> 8});
    cells.push_back(cell);
  }
  if (items.size() < 2) return;

  const std::vector<int> colors = PairableColors(items);
  // Nothing moves now: the scene's next check finds this colour twice.
  if (colors.empty()) return cells[1]->ReplaceShape(items[0].shape->bit);
  const int pairColor = Random().Pick(colors);
  RandomShuffleList(cells);
  const Slots site = FindPairSite(cells);
  if (site.empty()) return;

  _isInShuffle = FallManager::HoldInput("shuffle");
  ShapeMusicManager::PlayEffect("booster_dice");

  for (const Ref<Slot> cell : site) {
    const auto last = std::ranges::find(items.rbegin(), items.rend(), pairColor, &ShuffleItem::groupIdx);
    Glide(cell, last->shape);
    items.erase(std::next(last).base());
  }
  for (const Ref<Slot> cell : site) std::erase(cells, cell);
  RandomShuffleList(items);
  // No cube lands where it stood, unless a single cell is left.
  const size_t moved = std::min(items.size(), cells.size());
  for (size_t i = 0; cells.size() > 1 && i < moved; ++i) {
    if (items[i].slot == cells[i]) std::swap(cells[i], cells[i == 0 ? 1 : i - 1]);
  }
  for (size_t i = 0; i < moved; ++i) Glide(cells[i], items[i].shape);

  After(kShuffleTime, [] { FallManager::FreeInput(_isInShuffle); });
}

void LevelManager::ShuffleCubes() {
  if (_canShuffle && !FallManager::IsBusy() && !FallManager::HasTouchedItems()) ShuffleAllCubes(false);
}

}  // namespace tovik
