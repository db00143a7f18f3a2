/*
 * Spends a stock of pieces, one for an accepted hit that finds a target, and closes when the stock
 * is used up and nothing is in flight. The landing callback and both notices end in UseFinish,
 * which closes at most once after an Init.
 */
#include "board/generators/thrower.h"

#include "framework/constants/notices/board.h"
#include "rules/board/level_manager.h"

namespace tovik {

void Thrower::Init(const ShapeSetup& setup) {
  Generator::Init(setup);
  isClose = true;
  // Another thrower may have used up the stock.
  Listen(NOTICE_AWARE_SWITCH_STATE, [this] { UseFinish(); });
  Listen(NOTICE_CHANGE_SWALLOW, [this] { UseFinish(); });
}

bool Thrower::Use(const Hit& hit) {
  const bool counts = hit.IsBlast() || (hit.IsNeighbor() && moveCount != LevelManager::MovesLeft());
  const Ref<Slot> target = counts && stock.residueTimes > 0 ? ChooseTarget() : nullptr;
  if (!target) return false;

  if (hit.IsNeighbor()) MarkMove();
  --stock.residueTimes;
  ++piecesInFlight;
  Throw(target, [this, stay = ShapeLease(this), target] {
    // The cell is let go even if the thrower has gone; what follows needs it alive.
    target->isChoose = false;
    if (!stay) return;
    --piecesInFlight;
    UseFinish();
  });
  return false;
}

void Thrower::UseFinish() {
  // The flag is tested last, so an early call does not use it up.
  if (stock.residueTimes > 0 || piecesInFlight > 0 || !std::exchange(isClose, false)) return;
  CUProp = false;
  Close();
}

void Thrower::InsertArc(const Tween& sequence, Ref<Node> piece, const Arc& arc) {
  for (int hop = 1; hop <= arc.hops; ++hop) {
    const float t = static_cast<float>(hop) / arc.hops;
    // At t = 0.5 this weighs from, control and to by 1/4, 1/2 and 1/4.
    const Vec2 point = Lerp(Lerp(arc.from, arc.control, t), Lerp(arc.control, arc.to, t), t);
    sequence.Insert(arc.start + hop * arc.hopTime, tween::Move(piece, point, arc.hopTime).SetEase(Ease::InSine));
  }
}

}  // namespace tovik
