/*
 * Makes a group of cubes pulse as a hint, until the next successful touch. The start of play or a
 * rest of the board calls SetGlimmer, which waits before Glow picks a group. CloseGlimmer undoes
 * every stage, including a wait that has not ended.
 */
#include "level_screens/level_scene/level_topic.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

constexpr float kGlowDelay = 2;

/// Cubes of one colour, after any leading cells without an item.
bool IsOneColor(const std::vector<int>& group) {
  const auto cellAt = [](int index) { return LevelManager::slots.at(index); };
  // Only leading empty cells are skipped: ShapeBit values of -1, 3, 3 pass, but 3, -1, 3 fail.
  const auto first = std::ranges::find_if(group, [&](int index) { return cellAt(index)->ShapeBit() != -1; });
  if (group.size() < 2 || first == group.end() || !cellAt(*first)->IsBall()) return false;
  const int color = cellAt(*first)->ShapeBit();
  return std::all_of(first, group.end(), [&](int index) { return cellAt(index)->ShapeBit() == color; });
}

}  // namespace

/// Makes one of the groups that the level names pulse, after the move that it names, until the next move.
class HintGlimmer final : public LevelTopic {
 private:
  void OnGameStart() override { CloseGlimmer(); }
  void OnPlayStart(const std::optional<std::map<int, int>>&) override {
    if (Game().level->GlimmerMove() == 0 && !LevelManager::isGuide) SetGlimmer();
  }
  void OnFallFinish() override {
    // Move 0 belongs to OnPlayStart, so it is excluded here.
    if (Game().MovesUsed() > 0 && Game().MovesUsed() == Game().level->GlimmerMove()) SetGlimmer();
  }
  void OnTouchSuccessful() override { CloseGlimmer(); }

  void SetGlimmer();
  void Glow();
  void CloseGlimmer();

  bool isOpenGlimmer = false;
  Timer pending;
  std::vector<ShapeLease> glimmerShapes;
};

TOVIK_COMPONENT(HintGlimmer);

void HintGlimmer::SetGlimmer() {
  // The board may rest more than once on the same move count; the flag keeps a second rest from
  // starting another wait.
  if (!std::exchange(isOpenGlimmer, true)) pending = After(kGlowDelay, [this] { Glow(); });
}

void HintGlimmer::Glow() {
  const auto& groups = Game().level->GlimmerList();
  // Groups are judged after the delay, on the board as it then stands, and the first match wins.
  const auto group = std::ranges::find_if(groups, IsOneColor);
  if (group == groups.end()) return;
  for (const int index : *group) {
    if (const Ref<Shape> shape = LevelManager::slots[index]->shape) glimmerShapes.emplace_back(shape)->SetGlimmer();
  }
}

void HintGlimmer::CloseGlimmer() {
  isOpenGlimmer = false;
  pending.Cancel();
  for (const ShapeLease& shape : std::exchange(glimmerShapes, {})) {
    if (shape) shape->CloseGlimmer();
  }
}

}  // namespace tovik
