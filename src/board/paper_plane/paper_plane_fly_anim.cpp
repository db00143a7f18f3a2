/*
 * Flies a plane along a timed curve to a cell and strikes the cell as a prop. Init starts the
 * curve at the node's position, so the node must be placed first. OnUpdate moves and turns it
 * until the timer set in Init calls Land, which also recycles the node.
 */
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
  targetSlot = cell;
  target = cell->Position();
  timer = 0;
  side = node->Position();
  // From (0, 0) the plane passes (-3, 3) after half a second, then heads for the target.
  curveX = {{{0, side.x}, {kSwingTime, side.x - kSwing}, {kSeconds, target.x}}};
  curveY = {{{0, side.y}, {kSwingTime, side.y + kSwing}, {kSeconds, target.y}}};
  isShot = true;
  After(kSeconds, [this] { Land(); });
  loss = FallManager::Hold(HoldKind::Loss, "paper plane");
}

void PaperPlaneFlyAnim::OnUpdate() {
  if (!isShot) return;
  if (timer > kTurnAfter) {
    // Each frame aims afresh at the target, the short way round, so the nose swings over gradually.
    direction = (target - node->Position()).Xy();
    const float heading = node->Rotation().z;
    // The remainder lies within -180 to 180, so a turn of 200 degrees becomes -160.
    const float turn = std::remainder(Degrees(std::atan2(direction.y, direction.x)) - kNoseDegrees - heading, 360.f);
    // Otherwise the last frame's tween would still be turning the node.
    turning.Kill();
    turning = tween::Rotate(node, heading + turn, kTurnTime);
  }
  x = curveX.Evaluate(timer);
  y = curveY.Evaluate(timer);
  node->SetPosition({x, y});
  timer += Clock::Delta();
}

void PaperPlaneFlyAnim::Land() {
  isShot = false;
  targetSlot->isChoose = false;
  LevelManager::TryUseShape(targetSlot, {HitKind::PROP});
  ShapeMusicManager::PlayEffect("Item_paperPlane_hit");
  Pools::Recycle(node);
  loss.Release();
}

}  // namespace tovik
