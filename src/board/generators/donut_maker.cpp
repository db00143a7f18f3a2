#include "board/core/scale_steps.h"
#include "board/generators/thrower.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kRise = 3, kRiseTime = 0.5f;
constexpr float kArcStart = 0.4f;

}  // namespace

/// The balloon maker. It turns random cubes into as many balloons as the level's goal lacks on the board.
class DonutMaker final : public Thrower {
 public:
  DonutMaker() : Thrower(balloons) {}

  int GetGoalType() const override { return GoalTypeOf("BalloonGenerator"); }
  int GetCreateGoalType() const override { return GoalTypeOf("Balloon"); }

 private:
  void Init(const ShapeSetup& setup) override;
  Ref<Slot> ChooseTarget() override { return LevelManager::GetRandomBalloonPosInMap(); }
  void Throw(Ref<Slot> target, Action landed) override;
  void Close() override;

  static void PlaceBalloon(Ref<Slot> cell);

  void Bind(Binder& bind) override {
    Thrower::Bind(bind);
    bind.Own(makerAni);
  }

  /// How much higher than 2 above the top of the rise the curve's control point stands.
  static constexpr float exMidY = 2;
  /// Seconds of each hop along the curve.
  static constexpr float TimeOnce = 0.04f;
  /// The hops are drawn from these, the second left out.
  static constexpr int timesMin = 9, timesMax = 12;

  static inline Stock balloons;

  Ref<Animator> makerAni;
};

TOVIK_COMPONENT(DonutMaker);

void DonutMaker::Init(const ShapeSetup& setup) {
  Thrower::Init(setup);
  stock.residueTimes = LevelManager::CurrentLevel().GetCollectGoalCount(GetCreateGoalType());
}

void DonutMaker::Throw(Ref<Slot> target, Action landed) {
  Perform("effect_donutmaker_N");
  PlaySound("item_donutmaker");
  const SharedHold reserved = Share(target->RejectsFallInside("donut"));

  const Ref<Node> donut = ShapeFactory::CreateEffectUnder("donut", ShapeFactory::kUntilRecycled, node->Parent());
  donut->SetPosition(node->Position());
  donut->SetScale(0.1f);
  const Vec2 top = GetPosition() + Vec2(0, kRise), goal = target->Position().Xy();
  const int hops = Random().Int(timesMin, timesMax);
  const Tween spin = tween::Spin(donut, 360.f, 1);
  const Tween flight = tween::Sequence()
                           .Append(tween::Move(donut, top, kRiseTime).SetEase(Ease::OutBack))
                           .Join(tween::Scale(donut, 0.8f, 0.4f))
                           .Insert(kRiseTime, tween::Scale(donut, 1.f, TimeOnce + 0.4f));
  InsertArc(flight, donut, {top, {(top.x + goal.x) / 2, top.y + 2 + exMidY}, goal, hops, kArcStart, TimeOnce});
  LevelManager::After(kRiseTime + TimeOnce * hops, [=] {
    spin.Kill();
    flight.Kill();
    ShapeFactory::Recycle(donut);
    reserved->Release();
    PlaceBalloon(target);
    landed();
  });
}

void DonutMaker::PlaceBalloon(Ref<Slot> cell) {
  // A booster or a goal item may have taken the cube's place during the flight, and must not be lost.
  if (!cell->IsEmpty() && !cell->IsBall()) {
    cell = LevelManager::GetRandomBalloonPosInMap();
    if (!cell) return void(++balloons.residueTimes);
    cell->isChoose = false;
  }
  PlaySound("item_bubble_place");
  cell->ReplaceShape(Const::ITEM_BALLOON);
  ScaleThrough(cell->shape->shapeNode,
               {{{0.9, 0.9}, 0.1f}, {{1.1, 1.1}, 0.1f}, {{0.9, 0.9}, 0.1f}, {{1, 1}, 0.1f, Ease::OutBack}});
}

void DonutMaker::Close() {
  makerAni->Play("effect_donutmaker_close_N");
  Later(0.4f, [] { PlaySound("item_donutmaker_close"); });
}

}  // namespace tovik
