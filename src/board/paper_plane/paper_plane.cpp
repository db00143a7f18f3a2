#include "board/paper_plane/paper_plane_fly_anim.h"
#include "rules/board/fall_manager.h"
#include "rules/board/goal_targets.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr int kLaunchOrder = 300;
constexpr std::array kLaunchTimes = {1.1f, 1.3f};
constexpr float kLeaveTime = kLaunchTimes.back() + PaperPlaneFlyAnim::kSeconds;

}  // namespace

/// A box that the first hit of any kind sets off: its two planes strike goal cells as props do, and then it leaves.
class PaperPlane final : public Shape {
 public:
  bool Use(const Hit& hit) override;

 private:
  void Bind(Binder& bind) override;
  void Init(const ShapeSetup& setup) override;
  void Launch(Ref<Node> parked);
  /// A cell of the goal that it likes best, or a cube; none when the board has neither.
  Ref<Slot> GetTargetSlot() { return targets.Pick(); }

  Ref<Animator> fire;
  Ref<Node> takeOffPos;
  std::vector<Ref<Node>> planes;
  GoalTargets targets;
  bool isUse = false;
};

TOVIK_COMPONENT(PaperPlane);

void PaperPlane::Bind(Binder& bind) {
  Shape::Bind(bind);
  bind.Own(fire);
  bind("takeOffPos", takeOffPos);
  bind.Children("planes", planes);
}

void PaperPlane::Init(const ShapeSetup&) {
  isHinder = true;
  canRecycle = false;
  score = 50;
}

bool PaperPlane::Use(const Hit&) {
  if (LevelManager::MovesLeft() == 0 || std::exchange(isUse, true)) return false;
  SortInFront(kLaunchOrder - 2 * slot->index, kLeaveTime);
  PlaySound("Item_paperPlane_box");
  fire->Play("UIeffect_paperplane_fire");
  AttachEffect("UIeffect_paperplane_fire", 1);
  for (size_t i = 0; i < kLaunchTimes.size(); ++i) Later(kLaunchTimes[i], [this, i] { Launch(planes.at(i)); });
  // Until it leaves, after its last plane has landed.
  Later(kLeaveTime, [this, loss = Share(FallManager::Hold(HoldKind::Loss, "paper planes"))] {
    loss->Release();
    Remove();
  });
  return true;
}

void PaperPlane::Launch(Ref<Node> parked) {
  const Ref<Slot> target = GetTargetSlot();
  if (!target) return;
  PlaySound("Item_paperPlane_fly");
  parked->SetActive(false);
  const Ref<Node> plane =
      ShapeFactory::CreateEffectUnder("UIeffect_paperplane_fly", ShapeFactory::kUntilRecycled, node->Parent());
  plane->SetPosition(takeOffPos->Position());
  plane->GetOrAdd<PaperPlaneFlyAnim>()->Init(target);
}

}  // namespace tovik
