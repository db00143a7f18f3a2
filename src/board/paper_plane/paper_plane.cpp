#include "board/paper_plane/paper_plane_fly_anim.h"
#include "rules/board/fall_manager.h"
#include "rules/board/goal_targets.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr int kLaunchOrder = 300;
constexpr int kLaunchSiblingIndex = 200;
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
  void Launch(size_t plane);
  /// A cell of the goal that it likes best, or a cube; none when the board has neither.
  Ref<Slot> GetTargetSlot() { return targets.Pick(); }

  Ref<Animator> fire;
  Ref<Node> takeOffPos;
  /// The planes that wait in the box.
  std::vector<Ref<Node>> planes;
  GoalTargets targets;
  bool isUse = false;
  /// Each plane's cell, and the plane, while it flies.
  std::array<Ref<Slot>, 2> target;
  std::array<Ref<Node>, 2> flys;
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
  isUse = false;
  target = {};
  flys = {};
}

bool PaperPlane::Use(const Hit&) {
  // With no moves left the count is 0, as it was before the first launch.
  if (isUse || moveCount == LevelManager::MovesLeft()) return false;
  isUse = true;
  moveCount = LevelManager::MovesLeft();
  SortInFront(kLaunchOrder - 2 * slot->index, kLeaveTime);
  node->SetSiblingIndex(kLaunchSiblingIndex);
  PlaySound("Item_paperPlane_box");
  fire->Play("UIeffect_paperplane_fire");
  AttachEffect("UIeffect_paperplane_fire", 1);
  for (size_t i = 0; i < kLaunchTimes.size(); ++i) Later(kLaunchTimes[i], [this, i] { Launch(i); });
  // Until it leaves, after its last plane has landed.
  Later(kLeaveTime, [this, loss = Share(FallManager::Hold(HoldKind::Loss, "paper planes"))] {
    loss->Release();
    Remove();
  });
  return true;
}

void PaperPlane::Launch(size_t plane) {
  target.at(plane) = GetTargetSlot();
  if (!target[plane]) return;
  PlaySound("Item_paperPlane_fly");
  planes.at(plane)->SetActive(false);
  flys[plane] =
      ShapeFactory::CreateEffectUnder("UIeffect_paperplane_fly", ShapeFactory::kUntilRecycled, node->Parent());
  flys[plane]->SetPosition(takeOffPos->Position());
  // The flight lands and strikes on its own, whatever becomes of the box.
  flys[plane]->GetOrAdd<PaperPlaneFlyAnim>()->Init(target[plane]);
}

}  // namespace tovik
