#include "board/core/shape.h"
#include "engine/ui/rect_mask.h"
#include "framework/constants/notices/board.h"
#include "rules/board/fall_manager.h"
#include "rules/constants/collect_ani_config.h"

namespace tovik {
namespace {

namespace Tuning = FallTuning;

/// The visual root stands at the item's foot, so that a squash keeps it on the ground.
constexpr Vec3 kRootRest{0, -Const::SHAPE_SIZE.y / 2};
/// A landing slower than this gives the smallest bounce.
constexpr float kSoftLanding = 12;
/// Far enough beside and below an entering item to leave its glow and bounce alone.
constexpr float kEntryReach = 4;

/// How far a squash to this height lifts the root, above the item's own lift.
float Lift(float jumpHeight, float scaleY) { return jumpHeight + (scaleY - 1) * 0.21f * 0.5f; }

}  // namespace

Tween Shape::Squash(float scaleY, float seconds, Ease ease) {
  return tween::Sequence()
      .Append(tween::Scale(root, {1 / scaleY, scaleY}, seconds).SetEase(ease))
      .Join(tween::LocalMoveY(root, root->LocalPosition().y + Lift(jumpHeight, scaleY), seconds).SetEase(ease));
}

void Shape::RestPose() {
  if (root) {
    root->SetActive(true);
    root->SetLocalPosition(kRootRest);
  }
  for (const Ref<Node> part : {root, shapeNode}) {
    if (!part) continue;
    part->SetScale(1);
    part->SetRotation(0);
  }
}

void Shape::AddFallTarget(Vec3 position) {
  fallTargets.push_back(position);
  isFalling = true;
  if (state != FallState::Completed) return;
  state = FallState::NotStarted;
  fallSpeed = Tuning::SPEED;
  _maxReached = false;
  SetUpdating(canUpdate = true);
}

void Shape::EnterBelow(float edge) {
  entryEdge = edge;
  if (!entryMask) entryMask = node->GetOrAdd<RectMask>();
  ClipEntry(false);
}

void Shape::ClipEntry(bool hasLanded) {
  if (!entryMask) return;
  // The edge is fixed on the board while the item moves, and the item stands upright as it falls.
  const float above = entryEdge ? *entryEdge - node->LocalPosition().y : kEntryReach;
  const bool isIn = hasLanded || above >= kEntryReach;
  if (isIn) entryEdge.reset();
  entryMask->SetEnabled(!isIn);
  entryMask->SetArea(Rect{{-kEntryReach, -kEntryReach}, {kEntryReach, above}});
}

void Shape::OnUpdate() {
  switch (state) {
    case FallState::NotStarted:
      state = FallState::StartFalling;
      break;
    case FallState::StartFalling:
      if (fallTargets.empty()) {
        state = FallState::Completed;
        break;
      }
      curTarget = fallTargets.front();
      fallTargets.pop_front();
      state = FallState::Falling;
      StartFall();
      break;
    case FallState::Falling:
      Fall(Clock::Delta());
      break;
    case FallState::Completed:
    case FallState::Destroyed:
      SetUpdating(canUpdate = false);
      break;
  }
}

void Shape::StartFall() {
  tween::Kill(node);
  node->SetRotation(0);
  node->SetScale(1);
  if (!root) return;
  tween::Kill(root);
  tween::Sequence()
      .SetTarget(root)
      .Append(Squash(Tuning::SCALE, Tuning::TIME, Ease::OutQuad))
      .Append(tween::LocalMove(root, kRootRest, Tuning::TIME));
}

void Shape::Fall(float seconds) {
  const float y = node->LocalPosition().y - (fallSpeed + acce * seconds) * seconds;
  if (!_maxReached) {
    fallSpeed = std::min(fallSpeed + acce * seconds, maxSpeed);
    _maxReached = fallSpeed >= maxSpeed;
  }
  // A long frame passes several waypoints; stopping at each would let the item sink through the floor.
  while (!fallTargets.empty() && y < curTarget.y) {
    curTarget = fallTargets.front();
    fallTargets.pop_front();
  }
  if (y >= curTarget.y) {
    node->SetLocalY(y);
    return ClipEntry(false);
  }

  node->SetLocalPosition(curTarget);
  ClipEntry(true);
  fallTargets.clear();
  isFalling = filledNewly = false;
  state = FallState::Completed;
  canUpdate = false;
  FallManager::RemoveOneFall(this);
  EndFall(fallSpeed);
  SendNotification(NOTICE_ONE_FALL_FINISH, Ref<Shape>(this));
}

void Shape::EndFall(float crashSpeed) { FallJump(crashSpeed); }

void Shape::FallJump(float crashSpeed) {
  if (!root) return;
  tween::Kill(root);
  root->SetScale(1);
  root->SetRotation(0);
  const float force = Clamp01((crashSpeed - kSoftLanding) / (maxSpeed - kSoftLanding));
  const float height = std::max(force * Tuning::HEIGHTRATIO, Tuning::HEIGHTMAX);
  const float airTime = std::sqrt(2 * height / acce);
  tween::Sequence()
      .SetTarget(root)
      .Append(Squash(Tuning::JUMPSCALE - force / acce, 0.05f, Ease::OutQuad))
      .Append(Squash(1, 0.03f, Ease::InQuad))
      .Append(tween::LocalMoveY(root, root->LocalPosition().y + height, airTime))
      .Append(tween::LocalMove(root, kRootRest, airTime).SetEase(Ease::InQuad));
}

}  // namespace tovik
