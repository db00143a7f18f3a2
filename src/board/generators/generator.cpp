/*
 * Sets up a fixed blocker and rations the pieces that its kind makes from one shared stock, which
 * Init refills from the level's goal.
 */
#include "board/generators/generator.h"

#include "rules/board/level_manager.h"
#include "rules/level/level_goal.h"

namespace tovik {
namespace {

constexpr float kInFrontTime = 1;

}  // namespace

void Generator::Bind(Binder& bind) {
  Shape::Bind(bind);
  bind.Own(animator);
}

void Generator::Init(const ShapeSetup&) {
  bit = typeBit;
  _isDock = isHinder = true;
  canRecycle = canAddBubble = false;
  tovikSkillPrioritySelf = -1;
  PlayIdle(animator, std::string(animator->CurrentClip()));
  if (const LevelGoal* goal = LevelManager::GetGoalByType(GetCreateGoalType())) stock.residueTimes = goal->count;
}

// With one piece and 12 moves left, the first hit brings the stock to 0 and a second, while 12
// moves are still left, to -1; at 11 moves hits are refused. Callers must therefore expect a
// negative stock.
bool Generator::TakePiece() {
  if (stock.residueTimes <= 0 && stock.moves != LevelManager::MovesLeft()) return false;
  stock.moves = LevelManager::MovesLeft();
  --stock.residueTimes;
  return true;
}

void Generator::Perform(std::string_view clip) {
  animator->Play(clip);
  LayerInFront(RenderLayer::Hinder, kInFrontTime);
}

}  // namespace tovik
