#include "rules/goals/figure_flights.h"

#include "rules/board/level_play.h"
#include "rules/board/shape_music_manager.h"
#include "rules/constants/collect_ani_config.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

using namespace Const::CollectAniConfig;

/// Of the penguin and the saucer.
constexpr float kBendDivisor = 4, kLeastBend = 0.6f, kDelayPerColumn = 0.1f;

/// Higher figures overlap lower ones, and then those on the right.
int FigureOrder(Vec2 position) { return 100 * static_cast<int>(position.y) + 10 * static_cast<int>(position.x); }

/// A picture that is only the goal's icon has no clips.
Ref<Animator> PlayClip(Ref<Node> picture, std::string_view clip) {
  const Ref<Animator> animator = picture->GetInChildren<Animator>();
  if (!animator || !animator->HasClip(clip)) return {};
  animator->SetEnabled(true);
  animator->Play(clip);
  return animator;
}

Tween Linear(const Tween& step) { return step.SetEase(Ease::Linear); }

}  // namespace

void DuckCollectStrategy::StartAnimation() {
  const Vec2 lead(targetPos.x > Here().x ? Duck_MidPoint_X : -Duck_MidPoint_X,
                  -(Const::CollectFallOffset::Min + yDistance * Const::CollectFallOffset::Mul));
  const Curve curve = CurveVia(Here(), Here() + lead, Duck_CurveTimeMul);
  StartMoveToTarget(curve);
  const Vec3 arrival = node->Scale() * goalImageScale;
  tween::Sequence()
      .Append(tween::Scale(node, arrival * Duck_MaxScale, curve.seconds * Duck_MaxScale_ChangeTimeMul))
      .AppendInterval(curve.seconds * Duck_MaxScale_LastTimeMul)
      .Append(tween::Scale(node, arrival, curve.seconds * Duck_MinScale_ChangeTimeMul))
      .SetEase(Ease::InQuad);
}

void TossedCollectStrategy::Throw(const Toss& toss) {
  constexpr float kLiftAmplitude = 0.8f, kStraightenAt = 0.6f;
  const Vec2 start = Here();
  const Vec2 lead(-Bend(toss.bendDivisor, toss.leastBend), toss.controlHeight - yDistance * toss.controlDropPerRow);
  const Curve curve = CurveVia(start, start + lead, toss.curveTimeMul, AutoEaseType::SineOut);

  float tilt = toss.greatestTilt, spin = toss.spin;
  if (!LevelPlay::running || !LevelPlay::running->isRobotPlaying) {
    tilt = CosmeticRandom().Float(-tilt, tilt);
    if (CosmeticRandom().Int(10) > 5) spin = -spin;
  }

  node->SetPosition(start + Vec2(0, toss.appearHeight));
  const Tween lift =
      tween::MoveY(node, start.y + toss.liftHeight, toss.liftTime).SetEase(Ease::OutElastic, kLiftAmplitude);
  tween::Spin(node, Vec3(0, 0, spin + tilt), toss.spinTime).SetRelative().SetEase(Ease::OutSine);
  tween::Sequence()
      .Append(tween::Scale(node, toss.fullScale, toss.growTime))
      .Insert(kStraightenAt, tween::Spin(node, Vec3(0, 0, -tilt), curve.seconds).SetRelative())
      .InsertCallback(toss.curveAt + xDistance * toss.delayPerColumn, this, [this, lift, curve] {
        lift.Kill();
        StartMoveToTarget(curve);
        Linear(tween::Scale(node, goalImageScale, curve.seconds));
      });
}

void BirdCollectStrategy::StartAnimation() {
  goalImageScale = 1;
  node->SetScale({Bird_AppearScale, Bird_AppearScale_Y, Bird_AppearScale});
  Throw({.bendDivisor = Bird_MidPoint_XOffsetDiv,
         .leastBend = Bird_MidPoint_minX,
         .controlHeight = Bird_MidPoint_defaultY,
         .controlDropPerRow = Bird_MidPoint_YOffsetMul,
         .curveTimeMul = Bird_CurveTimeMul,
         .appearHeight = Bird_AppearPosY,
         .greatestTilt = Bird_AppearRotate,
         .spin = Bird_UpRotate,
         .spinTime = Bird_UpRotate_Time,
         .liftHeight = Bird_UpOffset,
         .liftTime = Bird_UpTime,
         .fullScale = Bird_MaxScale,
         .growTime = Bird_MaxScale_ChangeTime,
         .curveAt = Bird_StartCurveTime,
         .delayPerColumn = 0});
}

void CarrotCollectStrategy::StartAnimation() {
  goalImageScale = Carrot_Scale_end;
  if (const Ref<Animator> animator = PlayClip(node, "effect_fish")) animator->SetSpeed(Carrot_Effect_Speed);
  node->SetScale(Carrot_AppearScale);
  node->SetRotation({0, Here().x > 0 ? 180. : 0, Carrot_AppearRotate});
  Throw({.bendDivisor = Carrot_MidPoint_XOffsetDiv,
         .leastBend = Carrot_MidPoint_minX,
         .controlHeight = Carrot_MidPoint_defaultY,
         .controlDropPerRow = Carrot_MidPoint_YOffsetMul,
         .curveTimeMul = Carrot_CurveTimeMul,
         .appearHeight = Carrot_AppearPosY,
         .greatestTilt = Carrot_AppearRotate,
         .spin = Carrot_UpRotate,
         .spinTime = Carrot_UpRotate_Time,
         .liftHeight = Carrot_UpOffset,
         .liftTime = Carrot_UpTime,
         .fullScale = Carrot_MaxScale,
         .growTime = Carrot_MaxScale_ChangeTime,
         .curveAt = Carrot_StartCurveTime,
         .delayPerColumn = Carrot_XDelay});
}

void PenguinCollectStrategy::StartAnimation() {
  constexpr float kCurveTimeMul = 0.045f, kControlDrop = 1.5f, kLean = 10, kCurveAt = 1;
  const Vec2 start = Here();
  DrawAt(RenderLayer::Top, FigureOrder(start));
  PlayClip(node, "effect_penguin_posui4");
  const Vec2 control = start - Vec2(Bend(kBendDivisor, kLeastBend), yDistance + kControlDrop);
  const Curve curve = CurveVia(start, control, kCurveTimeMul, AutoEaseType::SineOut);

  if (const Ref<Node> body = node->Find("father")) tween::Rotate(body, start.x > targetPos.x ? -kLean : kLean, 0.1f);
  tween::Sequence()
      .Append(Linear(tween::MoveY(node, start.y + 1, 0.1f)))
      .AppendInterval(0.2f)
      .Append(Linear(tween::MoveY(node, start.y + 0.5f, 0.4f)))
      .Append(Linear(tween::MoveY(node, start.y + 1.2f, 0.3f)))
      .InsertCallback(kCurveAt + kDelayPerColumn * xDistance, this, [this, curve] {
        Linear(tween::Scale(node, goalImageScale, curve.seconds));
        StartMoveToTarget(curve);
      });
}

void UfoCollectStrategy::StartAnimation() {
  constexpr float kCurveTimeMul = 0.075f, kControlDrop = 2, kRise = 0.6f, kRiseTime = 0.2f;
  const Vec2 start = Here();
  DrawAt(RenderLayer::Max, FigureOrder(start));
  PlayClip(node, "effect_helicopter_land");
  After(0.3f, [] { ShapeMusicManager::PlayEffect("item_helicopter_fly"); });
  const Vec2 control = start - Vec2(Bend(kBendDivisor, kLeastBend), yDistance + kControlDrop);
  const Curve curve = CurveVia(start, control, kCurveTimeMul, AutoEaseType::SineOut);

  const auto attachTrail = [this] {
    const Ref<Node> exhaust = node->Find("1/end_Trail");
    endTrail = ShapeFactory::CreateEffectUnder("effect_helicopter_end_trail", ShapeFactory::kUntilRecycled,
                                               exhaust ? exhaust : node);
  };
  tween::Sequence()
      .Append(Linear(tween::MoveY(node, start.y + kRise, kRiseTime)).OnComplete(this, attachTrail))
      .Append(Linear(tween::Scale(node, 1.5f, 0.15f * curve.seconds)))
      .Append(Linear(tween::Scale(node, goalImageScale, 0.85f * curve.seconds)))
      .InsertCallback(kRiseTime + kDelayPerColumn * xDistance, this, [this, curve] { StartMoveToTarget(curve); });
}

void UfoCollectStrategy::MoveCompleted() {
  if (endTrail) {
    endTrail->SetLayer(node->Layer());
    endTrail->SetParentInPlace(node->Parent());
    Timer::RegisterOnComplete(1, endTrail, [trail = endTrail] { ShapeFactory::Recycle(trail); });
  }
  CollectAnimation::MoveCompleted();
}

}  // namespace tovik
