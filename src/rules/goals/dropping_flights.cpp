/*
 * Drops a collected picture straight down out of its cell, then lets it swing along a curve to a
 * goal, the mascot's meter or a collector. The curve is set before the drop is queued, because
 * Drop reads CurveDuration to time its scaling, and the end of the drop calls BeforeCollect. On
 * landing, meter copies and collector feeds skip the base class's landing and send their own
 * notices, after the flight has been freed.
 */
#include "rules/goals/dropping_flights.h"

#include "framework/constants/notices/board.h"
#include "framework/constants/notices/skill.h"
#include "framework/framework.h"
#include "rules/constants/collect_ani_config.h"
#include "rules/mascot/tovik_skill_collect.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

using namespace Const::CollectAniConfig;

constexpr float kScaleAtMeter = 0.4f;

}  // namespace

Vec2 SolidColorCollectStrategy::DropPoint() const { return Here() - Vec2(0, Solid_YOffset + YDistance); }

float SolidColorCollectStrategy::Drop(const Tween& sequence) {
  const float seconds = Solid_DownTimeMul * (Solid_YOffset + YDistance);
  const Tween drop = tween::Move(renderNode, DropPoint(), seconds).SetEase(Ease::Linear);
  // The scaling outlasts the drop by CurveDuration, so the picture shrinks or grows through the
  // whole flight and not just on the way down.
  sequence.SetDelay(XDistance * Solid_XDelay)
      .Append(drop.OnComplete(timer, [this] { BeforeCollect(); }))
      .Join(tween::Scale(renderNode, GoalImageScale, seconds + CurveDuration).SetEase(Ease::Linear));
  return seconds;
}

void SolidColorCollectStrategy::StartAnimation() {
  // Must come before DropAndSwing, whose scale tween takes GoalImageScale as it is built.
  if (isTovikCollect) {
    targetPos = TovikSkillCollect::GoalPosition().Xy();
    GoalImageScale = kScaleAtMeter;
  }
  DropAndSwing(tween::Sequence());
}

void SolidColorCollectStrategy::DropAndSwing(const Tween& sequence) {
  const Vec2 control = DropPoint() - Vec2(Bend(Solid_MidPoint_XOffsetDiv, Solid_MidPoint_minX),
                                          Solid_MidPoint_defaultY + YDistance * Solid_MidPoint_YOffsetMul);
  SetCurve(DropPoint(), control, Solid_CurveTimeMul);
  const float dropTime = Drop(sequence);
  // The pieces that leave first fly on top.
  const int order = 100 - 10 * static_cast<int>(XDistance) - static_cast<int>(Here().y);
  // The order is 77 for XDistance 2 at height 3.7 (100 - 20 - 3), and 97 for XDistance 0 at that
  // height.
  sequence.InsertCallback(dropTime + XDistance * Solid_XDelay, timer,
                          [this, order] { DrawAt(RenderLayer::Top, order); });
}

void SolidColorCollectStrategy::MoveCompleted() {
  if (!isTovikCollect) return CollectAnimation::MoveCompleted();
  Free();
  DestroyPicture();
  SendNotification(NOTICE_TOVIK_SKILL_COLLECT_HIT_GOAL);
}

void RingBoxCollectStrategy::StartAnimation() {
  if (const Ref<Node> star = ShapeFactory::CreateEffectAt("effect_ringbox_star", 1, Here() + Vec2(0.2, 0.3))) {
    star->SetLayerDeep(RenderLayer::Max);
  }
  renderNode->SetScale(Ring_Start_Scale);
  DropAndSwing(tween::Sequence()
                   .Append(tween::Scale(renderNode, Ring_End_Scale, Ring_Scale_Time))
                   .AppendInterval(Ring_Wait_Time));
}

void CollectorFeedStrategy::SetCollector(Ref<CollectItem> collector, int matchType) {
  _item = ShapeLease(collector);
  _matchType = matchType;
  collectPos = collector->CollectPosition().Xy();
}

Ref<CollectItem> CollectorFeedStrategy::Collector() const {
  // Landing leaves the lease in _item, so a free flight would otherwise still name the collector
  // it fed last.
  return IsFree() ? Ref<CollectItem>() : _item.Get().As<CollectItem>();
}

void CollectorFeedStrategy::StartAnimation() {
  renderNode->SetLayerDeep(RenderLayer::Top);
  targetPos = collectPos;
  const Vec2 way = targetPos - Here();
  // With the collector 3 to the right and 4 up, the way is 5 long and the control point lies 0.6
  // right and 4.2 below the start (0.8 - 5).
  SetCurve(DropPoint(), Here() + way * 0.2f - Vec2(0, way.Length()), Solid_CurveTimeMul);
  Drop(tween::Sequence());
}

void CollectorFeedStrategy::StartMoveToTarget(float duration, Vec2 control, Vec2 target) {
  curveStart = Here();
  CollectAnimation::StartMoveToTarget(duration, control, target);
}

void CollectorFeedStrategy::MoveCompleted() {
  // Read from the lease before Free, since Collector() gives nothing for a free flight.
  const Ref<CollectItem> fed = _item.Get().As<CollectItem>();
  Free();
  NewHandGuide();
  DestroyPicture();
  SendNotification(NOTICE_COLLECTION_ANI_FINISH);
  SendNotification(NOTICE_COLLECTITEM_ANI_FINISH, fed);
}

}  // namespace tovik
