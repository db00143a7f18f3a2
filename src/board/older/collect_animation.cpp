/*
 * Sends collected pieces to their goal with staggered starts. Register files an animation under
 * its goal place, and late in the frame the manager measures each waiting batch and gives its
 * animations their delays. A strategy then reads those delays to build the drop, after which the
 * animation starts its own curve. So Prepare has to set the cell and target before the batch is
 * measured, and the strategy has to start after that.
 */
#include "board/older/collect_animation.h"

#include "framework/helpers/auto_ease.h"

namespace tovik::Script::GamePlay::Animations {
namespace {

constexpr float kColumnDelay = 0.035f, kDropTimePerUnit = 0.075f;
constexpr float kLeastDrop = 1.8f, kLeastSwing = 0.6f;
constexpr int kOrderShift = -50;
constexpr size_t kBatchRoom = 90;

}  // namespace

CollectData::CollectData(const std::vector<Ref<CollectAnimation>>& batch, Vec3 target) {
  for (const Ref<CollectAnimation> animation : batch) {
    const Ref<Slot> cell = animation->ReferencedSlot;
    // The bounds start at 1000 and -1000, so the first cell sets both ends. Among cells of one
    // edge column the first in the batch is kept.
    if (cell->X < MinX) {
      MinX = cell->X;
      _mostLeft = cell;
    }
    if (cell->X > MaxX) {
      MaxX = cell->X;
      _mostRight = cell;
    }
    MinY = std::min(MinY, cell->Y);
    MaxY = std::max(MaxY, cell->Y);
    if (cell->X >= 0 && cell->X < std::ssize(_minYForXs)) _minYForXs[cell->X] = std::min(_minYForXs[cell->X], cell->Y);
  }
  // An empty batch has no ends, and StartFromLeft stays false.
  if (_mostLeft && _mostRight) {
    StartFromLeft = Distance(target, _mostLeft->Position()) <= Distance(target, _mostRight->Position());
  }
  IsSet = true;
}

int CollectData::MinYForX(int column) const {
  return column >= 0 && column < std::ssize(_minYForXs) ? _minYForXs[column] : 10;
}

void CollectAnimation::Init() {
  if (!defaultStrategy) solidColor = std::make_shared<SolidColorCollectStrategy>();
}

CollectAnimation& CollectAnimation::Prepare(const Level* level, int goalType, Ref<SpriteRenderer>, Ref<Slot> cell) {
  CurrentLevel = level;
  if (std::exchange(_isPrepared, true)) return *this;
  ReferencedSlot = cell;
  GoalType = goalType;
  TargetPosition = node->Position();
  return *this;
}

void CollectAnimation::UpdateSortingOrder(int sortingOrder) {
  if (CollectSpriteRenderer) CollectSpriteRenderer->SetSortingOrder(sortingOrder);
}

void CollectAnimation::InsertDelays(const CollectData& data, Ref<Slot> cell) {
  _startFromLeft = data.StartFromLeft;
  // Rows above the lowest piece of the batch in this column, which itself gets 0.
  YDelay = static_cast<float>(cell->Y - data.MinYForX(cell->X));
  const int fromLeft = cell->X - data.MinX;
  // In a batch over columns 2 to 5, a piece in column 3 gets 1 when counting from the left and 2
  // from the right.
  XDelay = static_cast<float>(_startFromLeft ? fromLeft : data.MaxX - data.MinX - fromLeft);
  if (CollectSpriteRenderer) {
    // Adds to the present order, so a second call would shift it again: 100 with a YDelay of 2
    // becomes 52.
    CollectSpriteRenderer->SetSortingOrder(CollectSpriteRenderer->SortingOrder() + static_cast<int>(YDelay) +
                                           kOrderShift);
  }
  _orderNo = static_cast<int>(YDelay);
}

void CollectAnimation::StartAnimation() { StartRoutine(WaitAFrame()); }

Routine CollectAnimation::WaitAFrame() { co_await Wait::NextFrame(); }

void CollectAnimation::DownAnimationEnded() {
  StartRoutine(Auto::CurveToGlobal(node, MiddlePoint, TargetPosition, CurveDuration, AutoEaseType::QuadOut));
}

void CollectAnimation::DoRecycle() {
  node->SetScale(1);
  node->SetRotation(0);
  CurrentLevel = nullptr;
  CurveDuration = 0;
  GoalType = 0;
  MiddlePoint = {};
  TopPanelGoalId = 0;
  GoalImageScale = 1;
  TargetPosition = {};
  XDelay = YDelay = 0;
  // Lets the next Prepare take a new goal, cell and target.
  _isPrepared = false;
  _startFromLeft = true;
}

void SolidColorCollectStrategy::StartAnimation(Ref<CollectAnimation> a) {
  // A piece whose object has gone has nothing left to recycle.
  if (!a) return;
  const Vec3 start = a->node->Position();
  // Higher pieces fall farther at the same speed: a YDelay of 2 gives 3.8 units in 0.285 seconds.
  const float depth = a->YDelay + kLeastDrop, dropTime = depth * kDropTimePerUnit;
  const Vec3 drop = start - Vec3(0, depth);
  const float away = (start.x - a->TargetPosition.x) * 0.25f;
  // The bend lies a quarter of the way across to the target, but at least 0.6 to the side: from x
  // = 2 to a target at 6 it is at 3. A piece level with the target in x bends to the left.
  const float swing = away < 0 ? std::min(away, -kLeastSwing) : std::max(away, kLeastSwing);
  a->MiddlePoint = {start.x - swing, drop.y - (a->YDelay + 0.5f), start.z};
  a->CurveDuration = (Distance(drop, a->MiddlePoint) + Distance(a->MiddlePoint, a->TargetPosition)) * SPEED_EFFECT;

  // The curve runs as a routine outside this sequence. The scaling lasts for drop and curve
  // together, and so holds back OnComplete, which recycles the piece, until the curve's time is
  // up.
  const Tween flight =
      tween::Sequence()
          .Append(tween::Move(a->node, drop, dropTime).SetEase(Ease::Linear))
          .Join(tween::Scale(a->node, a->GoalImageScale, dropTime + a->CurveDuration).SetEase(Ease::Linear))
          .InsertCallback(dropTime, a, [a] { a->DownAnimationEnded(); })
          .OnComplete(a, [this, a] { MoveCompleted(a); });
  if (a->XDelay > 0) flight.SetDelay(a->XDelay * kColumnDelay);
}

void SolidColorCollectStrategy::MoveCompleted(Ref<CollectAnimation> a) { a->DoRecycle(); }

void CollectManager::OnCreate() {
  Instance = this;
  for (auto& batch : _collects) batch.reserve(kBatchRoom);
}

void CollectManager::OnDestroy() {
  // A manager created later may hold Instance by now, and must keep it.
  if (Instance == this) Instance = nullptr;
}

void CollectManager::Register(Ref<CollectAnimation> animation) {
  // TopPanelGoalId must be set before this; `at` throws for a place outside 0 to 3.
  _collects.at(animation->TopPanelGoalId).push_back(animation);
  _dirty = true;
}

void CollectManager::OnLateUpdate() {
  if (!std::exchange(_dirty, false)) return;
  for (auto& batch : _collects) {
    if (batch.empty()) continue;
    // A batch shares one goal place, so its first target stands for all.
    const CollectData data(batch, batch.front()->TargetPosition);
    for (const Ref<CollectAnimation> animation : batch) animation->InsertDelays(data, animation->ReferencedSlot);
    batch.clear();
  }
}

}  // namespace tovik::Script::GamePlay::Animations
