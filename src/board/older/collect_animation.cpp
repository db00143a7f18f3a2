#include "board/older/collect_animation.h"

#include "framework/helpers/auto_ease.h"

namespace tovik::older {
namespace {

constexpr float kColumnDelay = 0.035f, kDropTimePerUnit = 0.075f, kCurveTimePerUnit = 0.045f;
constexpr float kLeastDrop = 1.8f, kLeastSwing = 0.6f;
constexpr int kOrderShift = -50;

}  // namespace

CollectData::CollectData(const std::vector<Ref<CollectAnimation>>& batch, Vec3 target) {
  Slots cells;
  for (const Ref<CollectAnimation> animation : batch) {
    const Ref<Slot> cell = cells.emplace_back(animation->ReferencedSlot);
    int& lowest = minYForXs.emplace(cell->X, cell->Y).first->second;
    lowest = std::min(lowest, cell->Y);
  }
  const Ref<Slot> mostLeft = std::ranges::min(cells, {}, &Slot::X), mostRight = std::ranges::max(cells, {}, &Slot::X);
  MinX = mostLeft->X;
  MaxX = mostRight->X;
  StartFromLeft = Distance(target, mostLeft->Position()) <= Distance(target, mostRight->Position());
}

CollectAnimation& CollectAnimation::Prepare(int goalType, Ref<Slot> slot) {
  if (std::exchange(isPrepared, true)) return *this;
  ReferencedSlot = slot;
  GoalType = goalType;
  TargetPosition = node->Position();
  return *this;
}

void CollectAnimation::InsertDelays(const CollectData& data) {
  const int rowsUp = ReferencedSlot->Y - data.MinYForX(ReferencedSlot->X);
  YDelay = static_cast<float>(rowsUp);
  XDelay = static_cast<float>(data.StartFromLeft ? ReferencedSlot->X - data.MinX : data.MaxX - ReferencedSlot->X);
  if (!CollectSpriteRenderer) return;
  CollectSpriteRenderer->SetSortingOrder(CollectSpriteRenderer->SortingOrder() + rowsUp + kOrderShift);
}

void CollectAnimation::StartAnimation() {
  const Vec3 start = node->Position();
  const float depth = YDelay + kLeastDrop, dropTime = depth * kDropTimePerUnit;
  const Vec3 bottom = start - Vec3(0, depth);
  const float away = (start.x - TargetPosition.x) * 0.25f;
  const float swing = away < 0 ? std::min(away, -kLeastSwing) : std::max(away, kLeastSwing);
  const Vec3 middle = bottom - Vec3(swing, YDelay + 0.5);
  const float curveTime = (Distance(bottom, middle) + Distance(middle, TargetPosition)) * kCurveTimePerUnit;

  tween::Sequence()
      .Append(tween::Move(node, bottom, dropTime).SetEase(Ease::Linear))
      .Join(tween::Scale(node, GoalImageScale, dropTime + curveTime).SetEase(Ease::Linear))
      .InsertCallback(
          dropTime, this,
          [=, this] {
            StartRoutine(Auto::CurveToGlobal(node, middle, TargetPosition, curveTime, AutoEaseType::QuadOut));
          })
      .SetDelay(XDelay * kColumnDelay)
      .OnComplete(this, [this] { DoRecycle(); });
}

void CollectAnimation::DoRecycle() {
  node->SetScale(1);
  node->SetRotation(0);
  TargetPosition = {};
  GoalType = TopPanelGoalId = 0;
  XDelay = YDelay = 0;
  GoalImageScale = 1;
  isPrepared = false;
}

void CollectManager::OnLateUpdate() {
  for (auto& batch : collects) {
    if (batch.empty()) continue;
    const CollectData data(batch, batch.front()->TargetPosition);
    for (const Ref<CollectAnimation> animation : std::exchange(batch, {})) animation->InsertDelays(data);
  }
}

}  // namespace tovik::older
