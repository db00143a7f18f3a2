#include "board/paper_plane/paper_plane_fly_anim.h"

#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/board/shape_music_manager.h"

namespace tovik {
namespace {

constexpr float kSwing = 3, kSwingTime = 0.5f;
constexpr float kTurnAfter = 0.4f, kTurnTime = 0.5f;
/// Where the picture's nose points.
constexpr float kNoseDegrees = 140;

}  // namespace

void PaperPlaneFlyAnim::Init(Ref<Slot> cell) {
  target = cell;
  timer = 0;
  const Vec3 from = node->Position(), to = cell->Position();
  curveX = {{{0, from.x}, {kSwingTime, from.x - kSwing}, {kSeconds, to.x}}};
  curveY = {{{0, from.y}, {kSwingTime, from.y + kSwing}, {kSeconds, to.y}}};
  After(kSeconds, [this] { Land(); });
  loss = FallManager::Hold(HoldKind::Loss, "paper plane");
}

void PaperPlaneFlyAnim::OnUpdate() {
  if (timer > kTurnAfter) {
    // Each frame aims afresh at the target, the short way round, so the nose swings over gradually.
    const Vec3 direction = target->Position() - node->Position();
    const float heading = node->Rotation().z;
    const float turn = std::remainder(Degrees(std::atan2(direction.y, direction.x)) - kNoseDegrees - heading, 360.f);
    turning.Kill();
    turning = tween::Rotate(node, heading + turn, kTurnTime);
  }
  node->SetPosition({curveX.Evaluate(timer), curveY.Evaluate(timer)});
  timer += Clock::Delta();
}

void PaperPlaneFlyAnim::Land() {
  target->isChoose = false;
  LevelManager::TryUseShape(target, {HitKind::PROP});
  ShapeMusicManager::PlayEffect("Item_paperPlane_hit");
  Pools::Recycle(node);
  loss.Release();
}

}  // namespace tovik
