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

Vec2 SolidColorCollectStrategy::DropPoint() const { return Here() - Vec2(0, Solid_YOffset + yDistance); }

float SolidColorCollectStrategy::Drop(const Tween& sequence, const Curve& swing) {
  const float seconds = Solid_DownTimeMul * (Solid_YOffset + yDistance);
  const Tween drop = tween::Move(node, DropPoint(), seconds).SetEase(Ease::Linear);
  sequence.SetDelay(xDistance * Solid_XDelay)
      .Append(drop.OnComplete(this, [this, swing] { StartMoveToTarget(swing); }))
      .Join(tween::Scale(node, goalImageScale, seconds + swing.seconds).SetEase(Ease::Linear));
  return seconds;
}

void SolidColorCollectStrategy::DropAndSwing(const Tween& sequence) {
  const Vec2 control = DropPoint() - Vec2(Bend(Solid_MidPoint_XOffsetDiv, Solid_MidPoint_minX),
                                          Solid_MidPoint_defaultY + yDistance * Solid_MidPoint_YOffsetMul);
  const float dropTime = Drop(sequence, CurveVia(DropPoint(), control, Solid_CurveTimeMul));
  // The pieces that leave first fly on top.
  const int order = 100 - 10 * static_cast<int>(xDistance) - static_cast<int>(Here().y);
  sequence.InsertCallback(dropTime + xDistance * Solid_XDelay, this,
                          [this, order] { DrawAt(RenderLayer::Top, order); });
}

void RingBoxCollectStrategy::StartAnimation() {
  if (const Ref<Node> star = ShapeFactory::CreateEffectAt("effect_ringbox_star", 1, Here() + Vec2(0.2, 0.3))) {
    star->SetLayerDeep(RenderLayer::Max);
  }
  node->SetScale(Ring_Start_Scale);
  DropAndSwing(
      tween::Sequence().Append(tween::Scale(node, Ring_End_Scale, Ring_Scale_Time)).AppendInterval(Ring_Wait_Time));
}

void MascotCollectStrategy::StartAnimation() {
  targetPos = TovikSkillCollect::GoalPosition().Xy();
  goalImageScale = kScaleAtMeter;
  SolidColorCollectStrategy::StartAnimation();
}

void MascotCollectStrategy::MoveCompleted() { SendNotification(NOTICE_TOVIK_SKILL_COLLECT_HIT_GOAL); }

void CollectorFeedStrategy::SetCollector(Ref<CollectItem> collector) {
  item = ShapeLease(collector);
  collectPos = collector->CollectPosition().Xy();
}

void CollectorFeedStrategy::StartAnimation() {
  node->SetLayerDeep(RenderLayer::Top);
  targetPos = collectPos;
  curveStart = DropPoint();
  const Vec2 way = targetPos - Here();
  Drop(tween::Sequence(), CurveVia(curveStart, Here() + way * 0.2f - Vec2(0, way.Length()), Solid_CurveTimeMul));
}

void CollectorFeedStrategy::MoveCompleted() {
  NewHandGuide();
  SendNotification(NOTICE_COLLECTION_ANI_FINISH);
  SendNotification(NOTICE_COLLECTITEM_ANI_FINISH, item.Get().As<CollectItem>());
}

}  // namespace tovik
