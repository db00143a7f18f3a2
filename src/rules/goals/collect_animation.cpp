/*
 * Carries a removed item's picture along a curve to its target and reports the landing to the goal
 * collection. `RestAnimation` takes the flight and holds the move open, `InsertDelays` places it
 * in its batch and runs the kind's opening, and after `StartMoveToTarget` the picture's
 * `FlightMove` calls `Tick` until the landing. `busy` marks a flight that is taken and `moving`
 * one that is on its curve; `Free` clears both.
 */
#include "rules/goals/collect_animation.h"

#include "board/core/shape.h"
#include "engine/render/sorting_group.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/guide.h"
#include "framework/framework.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/constants/collect_ani_config.h"
#include "rules/constants/item_tables.h"
#include "rules/goals/collection_manager.h"

namespace tovik {
namespace {

/// Rows above every board: a column of `MinYForX` that the batch does not reach.
constexpr int kNoRow = 10;

/// Just in front of the row beneath the cube's group, so that it drops over the board but behind what falls in.
int CubeOrder(Ref<Slot> cell) {
  int lowest = cell->Y;
  for (const Ref<Slot> other : LevelManager::GetGroupBySlot(cell)) {
    if (other->X == cell->X) lowest = std::min(lowest, other->Y);
  }
  // In a column whose group covers rows 2 to 4, the pieces get 23, 24 and 25, so a higher piece is
  // drawn over a lower one.
  return 10 * lowest + 1 + cell->Y;
}

Ref<Node> MakePicture(Shape& shape) {
  Ref<Node> picture = shape.GetGoalNode();
  // An item without a picture still gets an empty node, because the flight needs one to carry its
  // timer and to land.
  if (!picture) {
    picture = Node::Create("goalNode");
    picture->SetPosition(shape.node->Position());
  }
  picture->SetActive(true);
  return picture;
}

}  // namespace

std::optional<int> CubeColorIndex(int goalType) {
  static const int yellow = GoalTypeOf("SolidColor1");
  // This needs the cube types to follow one another from "SolidColor1": were that 5, type 7 would
  // give 2, and type 4 would give -1 and so none.
  const int index = goalType - yellow;
  return index >= 0 && index < std::ssize(Const::ColorsName) ? std::optional(index) : std::nullopt;
}

void CollectAnimation::RestAnimation(Shape& shape, CollectionManager& owner, bool /*isDiamond*/) {
  // A pooled flight may still carry this from its last use, and `Holds` below reads it.
  isTovikCollect = false;
  GoalImageScale = 0.8f;
  master = &owner;
  referenceSlot = shape.slot;
  itemType = shape.GetGoalType();
  renderNode = MakePicture(shape);
  renderNode->SetLayerDeep(RenderLayer::Max);
  if (CubeColorIndex(itemType)) SetCubeLayer(renderNode, shape);
  YDelayMul = Const::CollectFallOffset::Mul;
  YDelayMin = Const::CollectFallOffset::Min;
  targetPos = owner.GetTargetPosition(itemType).Xy();
  cellX = referenceSlot->Position().x;

  busy = true;
  moving = false;
  elapsed = 0;
  // The hold starts here rather than with the batch, so the move also stays open while the flight
  // waits in its queue.
  flying = FallManager::Hold(Holds(), "flight", referenceSlot);
  timer = renderNode->Add<FlightMove>();
  timer->flight = this;
}

void CollectAnimation::SetTovikCollect() {
  isTovikCollect = true;
  // This comes after `RestAnimation`, which took a hold of the ordinary kind; `CheckAniIsFinish`
  // does not wait for one of kind `Meter`.
  flying = FallManager::Hold(HoldKind::Meter, "flight", referenceSlot);
}

void CollectAnimation::SetCubeLayer(Ref<Node> picture, const Shape& shape) {
  picture->SetLayerDeep(RenderLayer::Default);
  picture->GetOrAdd<SortingGroup>()->SetSortingOrder(CubeOrder(shape.slot));
}

Vec2 CollectAnimation::Here() const { return renderNode->Position().Xy(); }

void CollectAnimation::DrawAt(RenderLayer layer, int order) {
  renderNode->SetLayerDeep(layer);
  renderNode->GetOrAdd<SortingGroup>()->SetSortingOrder(order);
}

void CollectAnimation::InsertDelays(std::span<CollectAnimation* const> batch) {
  MinX = 1000;
  MaxX = -1000;
  MinYForX.fill(kNoRow);
  // A flight is always one of its own batch.
  const CollectAnimation *left = this, *right = this;
  for (const CollectAnimation* member : batch) {
    const int column = member->referenceSlot->X, row = member->referenceSlot->Y;
    if (column < MinX) MinX = column, left = member;
    if (column > MaxX) MaxX = column, right = member;
    if (column >= 0 && column < std::ssize(MinYForX)) MinYForX[column] = std::min(MinYForX[column], row);
  }
  // The wave starts at the end nearer to the target, or at the left on a tie. With ends at x -1
  // and 2 and the target at 0, that is 1 against 2, so left; a piece in column 4 of a batch from
  // column 2 then has an `XDistance` of 2.
  StartFromLeft = targetPos.x - left->cellX <= right->cellX - targetPos.x;
  const int column = referenceSlot->X;
  YDistance = column >= 0 && column < std::ssize(MinYForX) ? referenceSlot->Y - MinYForX[column] : 0;
  XDistance = StartFromLeft ? column - MinX : MaxX - column;
  if (!autoPlay) return;
  // The flight is counted before its opening runs, since a failed opening lands at once and the
  // landing takes the count back.
  if (IsForGoal()) master->IncreaseActiveCollectAnimationtCount(itemType);
  if (!Guarded("collectAnimation", [this] { StartAnimation(); })) Land();
}

void CollectAnimation::SetCurve(Vec2 from, Vec2 control, float timeMul, AutoEaseType ease) {
  MiddlePoint = control;
  // The time follows the two straight legs, not the curve itself: legs of 3 and 4 units at 0.1
  // make 0.7 seconds. `targetPos` must be set before.
  CurveDuration = timeMul * (Distance(from, control) + Distance(targetPos, control));
  easeType = ease;
}

float CollectAnimation::Bend(float divisor, float least) const {
  // With a divisor of 2 and a least of 1, a piece 3 units right of the target bends by 1.5, one
  // 0.5 units right by 1, and one 3 units left by -1.5.
  const float bend = (Here().x - targetPos.x) / divisor;
  return bend < 0 ? std::min(bend, -least) : std::max(bend, least);
}

void CollectAnimation::BeforeCollect() { StartMoveToTarget(CurveDuration, MiddlePoint, targetPos); }

void CollectAnimation::StartMoveToTarget(float duration, Vec2 control, Vec2 target) {
  CurveDuration = duration;
  MiddlePoint = control;
  targetPos = target;
  moving = true;
}

void CollectAnimation::Tick() {
  if (!moving) return;
  // Testing before the step shows the picture at its target for a frame, and lets a curve of no
  // duration land without a division by zero.
  if (elapsed >= CurveDuration) return Land();
  elapsed = std::min(elapsed + Clock::Delta(), CurveDuration);
  const float t = AutoEase::FromType(easeType)(elapsed / CurveDuration), u = 1 - t;
  // The weights always add up to 1; halfway they are 0.25, 0.5 and 0.25. With the default
  // `CurveStart` the first point is the picture's present place, so it moves along too.
  renderNode->SetPosition(CurveStart() * (u * u) + MiddlePoint * (2 * t * u) + targetPos * (t * t));
}

void CollectAnimation::Land() {
  if (!busy) return;
  // If the landing fails partway, the flight is still freed and its picture removed; both steps
  // may be repeated without effect on a flight that is already free.
  if (!Guarded("landing", [this] { MoveCompleted(); })) {
    Free();
    DestroyPicture();
  }
}

void CollectAnimation::Free() {
  busy = moving = false;
  if (timer) timer->flight = nullptr;
  timer = nullptr;
  flying.Release();
}

void CollectAnimation::DestroyPicture() {
  // What its opening had put off may still ask for it in this frame, as for a picture that is gone.
  if (renderNode) renderNode->Destroy();
}

void CollectAnimation::Abandon() {
  if (!busy) return;
  Free();
  DestroyPicture();
}

void CollectAnimation::MoveCompleted() {
  // The hold goes first, so whoever hears of a completed goal during `MoveCompleted` no longer
  // finds this flight keeping the move open.
  Free();
  NewHandGuide();
  master->MoveCompleted(*this);
  DestroyPicture();
  SendNotification(NOTICE_COLLECTION_ANI_FINISH);
}

void CollectAnimation::NewHandGuide() {
  if (std::exchange(isNewhand, false)) SendNotification(NOTICE_OPEN_SECOND_GUIDE_WINDOW, "isShowGoal");
}

}  // namespace tovik
