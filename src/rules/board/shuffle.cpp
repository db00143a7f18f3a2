#include "board/core/shuffle_animation.h"
#include "framework/constants/notices/board.h"
#include "rules/board/level_manager.h"
#include "rules/board/shape_music_manager.h"

namespace tovik {
namespace {

constexpr float kShuffleTime = 1.5f;

bool IsMovable(Ref<Slot> cell) { return cell->shape && cell->shape->IsSolidColorItem() && !cell->isCovered; }

/// The bits that more than one cube has, in the order in which they first appear.
std::vector<int> PairableColors(const std::vector<Ref<Shape>>& cubes) {
  std::vector<int> colors;
  for (const Ref<Shape> cube : cubes) {
    const auto alike = std::ranges::count_if(cubes, [&](Ref<Shape> other) { return other->bit == cube->bit; });
    if (alike > 1 && std::ranges::count(colors, cube->bit) == 0) colors.push_back(cube->bit);
  }
  return colors;
}

/// Two of `cells` that touch; empty if there are none.
Slots FindPairSite(const Slots& cells) {
  for (const Ref<Slot> cell : cells) {
    for (const Ref<Slot> neighbor : LevelManager::GetNeighborSlots(cell)) {
      if (IsMovable(neighbor) && !neighbor->shape->IsDock()) return {cell, neighbor};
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

void LevelManager::ShuffleAllCubes() {
  if (isInShuffle) return;
  Slots cells;
  std::ranges::copy_if(slots, std::back_inserter(cells), IsMovable);
  if (cells.size() < 2) return;
  std::vector<Ref<Shape>> cubes;
  for (const Ref<Slot> cell : cells) cubes.push_back(cell->shape);

  const std::vector<int> colors = PairableColors(cubes);
  // The next request finds this colour twice.
  if (colors.empty()) return cells[1]->ReplaceShape(cubes[0]->bit);
  const int pairColor = Random().Pick(colors);
  Random().Shuffle(cells);
  const Slots site = FindPairSite(cells);
  if (site.empty()) return;

  isInShuffle = true;
  ShapeMusicManager::PlayEffect("booster_dice");
  SendNotification(NOTICE_CHANGE_SWALLOW, true);

  for (const Ref<Slot> cell : site) {
    const Ref<Shape> cube = *std::find_if(cubes.rbegin(), cubes.rend(), [&](auto c) { return c->bit == pairColor; });
    std::erase(cubes, cube);
    std::erase(cells, cell);
    Glide(cell, cube);
  }
  Random().Shuffle(cubes);
  for (size_t i = 0; cells.size() > 1 && i < cells.size(); ++i) {
    if (cubes[i]->slot == cells[i]) std::swap(cells[i], cells[i == 0 ? 1 : i - 1]);
  }
  for (size_t i = 0; i < cells.size(); ++i) Glide(cells[i], cubes[i]);

  After(kShuffleTime, [] {
    isInShuffle = false;
    SendNotification(NOTICE_CHANGE_SWALLOW, false);
  });
}

}  // namespace tovik
