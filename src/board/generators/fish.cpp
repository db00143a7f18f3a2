/*
 * Blows bubbles from a shared stock onto random cells that have none. Throw reserves the target
 * through lockUsing, creates a hidden bubble and hands it to Flight, which builds the timed path.
 * When that sequence completes, the flying bubble is recycled, LayBubble frees the reservation and
 * puts the real lock on the cell, and the landed callback reports back.
 */
#include "board/core/scale_steps.h"
#include "board/generators/thrower.h"
#include "rules/board/level_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

/// The fish's direction, and the start state in the level that gives it.
constexpr int kFacesLeft = 1, kLeftInLevel = 2;
constexpr float kMouthReach = 0.6f;
/// When the bubble shows, and when it sets off.
constexpr float kPuffAt = 0.15f, kFlightAt = 0.2f;
constexpr int kHops = 10;

// One axis starts a full swing of 0.3 seconds after the other, so afterwards one swells while the
// other shrinks. The loops never end by themselves: whoever starts them must kill the picture's
// tweens. They scale the child picture, since the flight scales the bubble itself.
void StartQuivering(Ref<Node> picture) {
  constexpr float kSwell = 1.2f, kTime = 0.3f;
  const bool widensFirst = CosmeticRandom().Int(2) == 0;
  for (const Tween& swell : {tween::ScaleX(picture, kSwell, kTime).SetDelay(widensFirst ? 0 : kTime),
                             tween::ScaleY(picture, kSwell, kTime).SetDelay(widensFirst ? kTime : 0)}) {
    swell.SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopMode::Yoyo);
  }
}

void LayBubble(Ref<Slot> cell) {
  cell->lockUsing = false;
  cell->ReplaceLockShape(Const::LOCK_BUBBLE);
  cell->lockNode->node->SetScale(0.9f);
  ScaleThrough(cell->lockNode->node, {{{1.2, 0.9}, 0.2f}, {{1, 1.1}, 0.1f}, {{1, 1}, 0.1f}});
  ShapeFactory::CreateEffectAt("effect_yu_qipao2", 1, cell->Position());
}

}  // namespace

/// Blows the bubbles of the level's goal onto random cells.
class Fish final : public Thrower {
 public:
  Fish() : Thrower(bubbles) {}

  int GetGoalType() const override { return GoalTypeOf("Fish"); }
  int GetCreateGoalType() const override { return GoalTypeOf("Bubble"); }
  void Destroy() override { Use({HitKind::ITEM}); }

 private:
  void Bind(Binder& bind) override;
  void Init(const ShapeSetup& setup) override;
  Ref<Slot> ChooseTarget() override { return LevelManager::GetRandomNoBubblePosInMap(); }
  void Throw(Ref<Slot> target, Action landed) override;
  void Close() override { yuAni->Play("effect_yu2"); }

  Tween Flight(Ref<Node> bubble, Vec2 goal) const;

  static inline Stock bubbles;

  /// 1 to the right, -1 to the left.
  float Facing() const { return direction == kFacesLeft ? -1 : 1; }

  /// 0 it faces right, 1 left.
  int direction = 0;
  Ref<Animator> yuAni;
  Ref<Node> yuRoot, bubblePos;
};

TOVIK_COMPONENT(Fish);

void Fish::Bind(Binder& bind) {
  Thrower::Bind(bind);
  bind("yuRoot", yuRoot);
  bind("bubblePos", bubblePos);
  bind.Own(yuAni);
}

void Fish::Init(const ShapeSetup& setup) {
  Thrower::Init(setup);
  // A start state of 2 gives direction 1 and a Facing of -1, which mirrors the fish; every other
  // state faces right.
  direction = setup.Thick() == kLeftInLevel ? kFacesLeft : 0;
  yuRoot->SetScale({Facing(), 1});
}

void Fish::Throw(Ref<Slot> target, Action landed) {
  // Keeps a soap's bubble off the cell.
  target->lockUsing = true;
  Perform("effect_yu1");
  PlaySound("item_fish");

  const Ref<Node> bubble =
      ShapeFactory::CreateEffectUnder("effect_fish_bobble", ShapeFactory::kUntilRecycled, node->Parent());
  const Ref<Node> picture = bubble->Find("qipao");
  bubble->SetPosition(bubblePos->Position());
  bubble->SetScale(0.1f);
  bubble->SetActive(false);
  // The quiver is killed in mid-swing, so a reused bubble could otherwise start out stretched.
  picture->SetScale(1);

  const auto puff = [this, bubble] {
    bubble->SetActive(true);
    ShowEffect("effect_yu_particle", 1)->SetRotation({0, direction == kFacesLeft ? 180. : 0, 0});
  };
  Flight(bubble, target->Position().Xy())
      .InsertCallback(kPuffAt, this, puff)
      .InsertCallback(kFlightAt, this, [picture] { StartQuivering(picture); })
      .OnComplete(this, [=] {
        tween::Kill(picture);
        if (!target) return;
        ShapeFactory::Recycle(bubble);
        PlaySound("item_bubble_place");
        LayBubble(target);
        landed();
      });
}

Tween Fish::Flight(Ref<Node> bubble, Vec2 goal) const {
  const float facing = Facing();
  const Vec2 blown = bubble->Position().Xy() + Vec2(0.5 * facing, 0.5);
  const Vec2 mouth = GetPosition() + Vec2(kMouthReach * facing, 0), way = goal - mouth;
  // A way of 4 units takes 0.5 seconds, in hops of 0.05; 1 unit takes 0.3 and 8 units take 0.8.
  // The lower limit also keeps the last scaling below, seconds - 0.1, longer than zero.
  const float seconds = std::clamp(way.Length() / 8, 0.3f, 0.8f), hopTime = seconds / kHops;
  // Picks the side on which the curve bows out ahead of the fish, for goals above and below alike.
  // Facing right with a way of (4, 4), side is -1 and the control point lies at (3, 1) from the
  // mouth instead of the midpoint (2, 2); with (4, -4) it lies at (3, -1).
  const float side = way.y > 0 ? -facing : facing;
  const Vec2 control = mouth + way / 2 + Vec2(-way.y, way.x) * (side / 4);

  const Tween flight = tween::Sequence()
                           .Insert(kPuffAt, tween::Move(bubble, blown, 0.1f))
                           .Insert(kFlightAt, tween::Scale(bubble, 1.f, 0.5f))
                           .Insert(kFlightAt + hopTime, tween::Scale(bubble, 0.4f, 0.1f))
                           .Insert(kFlightAt + hopTime + 0.1f, tween::Scale(bubble, 1.f, seconds - 0.1f));
  InsertArc(flight, bubble, {blown, control, goal, kHops, kFlightAt, hopTime});
  return flight;
}

}  // namespace tovik
