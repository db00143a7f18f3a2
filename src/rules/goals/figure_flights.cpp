/*
 * Flies figures to their goals, each with a gesture of its own before or during the curve. A
 * StartAnimation notes where the picture is, sets the curve from there, and only then reads
 * CurveDuration to time its scaling. The duck calls BeforeCollect at once; the others call it from
 * a callback in their sequence, after setting the easing that the curve is to use. Bird and carrot
 * share Throw and differ in its numbers.
 */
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
  // The empty result lets the carrot skip its speed setting when there is nothing to play.
  if (!animator || !animator->HasClip(clip)) return {};
  animator->SetEnabled(true);
  animator->Play(clip);
  return animator;
}

Tween Linear(const Tween& step) { return step.SetEase(Ease::Linear); }

}  // namespace

void DuckCollectStrategy::StartAnimation() {
  // The sideways lead changes sign with the side of the target; a target at the same x takes the
  // negative one.
  const Vec2 lead(targetPos.x > Here().x ? Duck_MidPoint_X : -Duck_MidPoint_X, -(YDelayMin + YDistance * YDelayMul));
  SetCurve(Here(), Here() + lead, Duck_CurveTimeMul);
  const float seconds = CurveDuration;
  BeforeCollect();
  // Relative to the picture's present scale, unlike the other figures, which go to GoalImageScale
  // itself: a duck at 0.5 with a goal scale of 0.8 arrives at 0.4.
  const Vec3 arrival = renderNode->Scale() * GoalImageScale;
  // The three time factors are shares of the curve's time, so the swelling ends with the landing
  // only if they add up to 1.
  tween::Sequence()
      .Append(tween::Scale(renderNode, arrival * Duck_MaxScale, seconds * Duck_MaxScale_ChangeTimeMul))
      .AppendInterval(seconds * Duck_MaxScale_LastTimeMul)
      .Append(tween::Scale(renderNode, arrival, seconds * Duck_MinScale_ChangeTimeMul))
      .SetEase(Ease::InQuad);
}

void TossedCollectStrategy::Throw(const Toss& toss) {
  constexpr float kLiftAmplitude = 0.8f, kStraightenAt = 0.6f;
  const Vec2 start = Here();
  const Vec2 lead(-Bend(toss.bendDivisor, toss.leastBend), toss.controlHeight - YDistance * toss.controlDropPerRow);
  SetCurve(start, start + lead, toss.curveTimeMul);
  const float seconds = CurveDuration;

  float tilt = toss.greatestTilt, spin = toss.spin;
  // While the robot plays, no random number is drawn: each throw has the full tilt and the given
  // spin.
  if (!LevelPlay::running || !LevelPlay::running->isRobotPlaying) {
    tilt = CosmeticRandom().Float(-tilt, tilt);
    if (CosmeticRandom().Int(10) > 5) spin = -spin;
  }

  // The picture jumps to its appearing height only after start was read, so that the curve and the
  // lift are still measured from where the item was.
  renderNode->SetPosition(start + Vec2(0, toss.appearHeight));
  const Tween lift =
      tween::MoveY(renderNode, start.y + toss.liftHeight, toss.liftTime).SetEase(Ease::OutElastic, kLiftAmplitude);
  // The tilt added here is taken back by the relative turn inserted at 0.6 seconds: a spin of 360
  // with a tilt of 20 turns by 380, then by -20.
  tween::Spin(renderNode, Vec3(0, 0, spin + tilt), toss.spinTime).SetRelative().SetEase(Ease::OutSine);
  tween::Sequence()
      .Append(tween::Scale(renderNode, toss.fullScale, toss.growTime))
      .Insert(kStraightenAt, tween::Spin(renderNode, Vec3(0, 0, -tilt), seconds).SetRelative())
      .InsertCallback(toss.curveAt + XDistance * toss.delayPerColumn, timer, [this, lift, seconds] {
        // The elastic lift may still be moving y, and would fight the curve over the position if
        // it were left running.
        lift.Kill();
        easeType = AutoEaseType::SineOut;
        BeforeCollect();
        Linear(tween::Scale(renderNode, GoalImageScale, seconds));
      });
}

void BirdCollectStrategy::StartAnimation() {
  GoalImageScale = 1;
  // Only the starting size may differ in y; the growth in Throw takes the bird to one full scale.
  renderNode->SetScale({Bird_AppearScale, Bird_AppearScale_Y, Bird_AppearScale});
  // With no delay per column, birds start their curve at the same moment wherever they stand.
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
  GoalImageScale = Carrot_Scale_end;
  if (const Ref<Animator> animator = PlayClip(renderNode, "effect_fish")) animator->SetSpeed(Carrot_Effect_Speed);
  renderNode->SetScale(Carrot_AppearScale);
  // Set before Throw, whose turns are relative to this rotation. Carrots right of the middle are
  // turned round; one at x 0 is not.
  renderNode->SetRotation({0, Here().x > 0 ? 180. : 0, Carrot_AppearRotate});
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
  // A penguin at (2.5, 4) gets 420 and one at (3, 4) gets 430. The order is fixed here, before the
  // hop changes the height.
  DrawAt(RenderLayer::Top, FigureOrder(start));
  PlayClip(renderNode, "effect_penguin_posui4");
  const Vec2 control = start - Vec2(Bend(kBendDivisor, kLeastBend), YDistance + kControlDrop);
  SetCurve(start, control, kCurveTimeMul);

  // A picture without this node simply flies upright.
  if (const Ref<Node> body = renderNode->Find("father"))
    tween::Rotate(body, start.x > targetPos.x ? -kLean : kLean, 0.1f);
  // The hop takes 0.1 + 0.2 + 0.4 + 0.3 = 1 second, which is kCurveAt, so at XDistance 0 the curve
  // starts just as it ends. At XDistance 3 the penguin waits 0.3 seconds more at its highest
  // point.
  tween::Sequence()
      .Append(Linear(tween::MoveY(renderNode, start.y + 1, 0.1f)))
      .AppendInterval(0.2f)
      .Append(Linear(tween::MoveY(renderNode, start.y + 0.5f, 0.4f)))
      .Append(Linear(tween::MoveY(renderNode, start.y + 1.2f, 0.3f)))
      .InsertCallback(kCurveAt + kDelayPerColumn * XDistance, timer, [this] {
        Linear(tween::Scale(renderNode, GoalImageScale, CurveDuration));
        easeType = AutoEaseType::SineOut;
        BeforeCollect();
      });
}

void UfoCollectStrategy::StartAnimation() {
  constexpr float kCurveTimeMul = 0.075f, kControlDrop = 2, kRise = 0.6f, kRiseTime = 0.2f;
  const Vec2 start = Here();
  DrawAt(RenderLayer::Max, FigureOrder(start));
  PlayClip(renderNode, "effect_helicopter_land");
  timer->After(0.3f, [] { ShapeMusicManager::PlayEffect("item_helicopter_fly"); });
  const Vec2 control = start - Vec2(Bend(kBendDivisor, kLeastBend), YDistance + kControlDrop);
  SetCurve(start, control, kCurveTimeMul);
  const float seconds = CurveDuration;

  // Runs when the rise is over. The trail hangs under the exhaust, or under the picture itself if
  // there is none, and has no end of its own: MoveCompleted must recycle it.
  const auto attachTrail = [this] {
    const Ref<Node> exhaust = renderNode->Find("1/end_Trail");
    end_trail = ShapeFactory::CreateEffectUnder("effect_helicopter_end_trail", ShapeFactory::kUntilRecycled,
                                                exhaust ? exhaust : renderNode);
  };
  // The scaling takes 0.15 + 0.85 of the curve's time and follows the 0.2 seconds of rise. The
  // curve waits 0.1 seconds more per unit of XDistance, so at XDistance 3 the saucer has its final
  // size 0.3 seconds before the curve's time is up.
  tween::Sequence()
      .Append(Linear(tween::MoveY(renderNode, start.y + kRise, kRiseTime)).OnComplete(timer, attachTrail))
      .Append(Linear(tween::Scale(renderNode, 1.5f, 0.15f * seconds)))
      .Append(Linear(tween::Scale(renderNode, GoalImageScale, 0.85f * seconds)))
      .InsertCallback(kRiseTime + kDelayPerColumn * XDistance, timer, [this] {
        easeType = AutoEaseType::SineOut;
        BeforeCollect();
      });
}

void UfoCollectStrategy::MoveCompleted() {
  // Emptying the member keeps a flight that is taken again from holding on to its last trail.
  // There is none if the rise never finished.
  if (const Ref<Node> trail = std::exchange(end_trail, nullptr)) {
    trail->SetLayer(renderNode->Layer());
    // The trail must leave the picture before the base class ends the flight, or it would share
    // the picture's fate.
    trail->SetParentInPlace(renderNode->Parent());
    // Tied to the trail and not to the flight's own timer, because the flight can be in use again
    // within that second.
    Timer::RegisterOnComplete(1, trail, [trail] { ShapeFactory::Recycle(trail); });
  }
  CollectAnimation::MoveCompleted();
}

}  // namespace tovik
