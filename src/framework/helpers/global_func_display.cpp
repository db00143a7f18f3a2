/*
 * Moves, turns, shows, fades and reparents nodes, and plays animator clips and button presses. The
 * functions keep no state of their own and act on what they are given. The last two hand back a
 * timer or tween for what they started; the timer is empty when there is no onFinish.
 */
#include <cmath>
#include <numbers>

#include "engine/effects/particle_emitter.h"
#include "engine/render/drawable.h"
#include "framework/helpers/global_func.h"

namespace tovik::GlobalFunc {

void SetLocalPositionX(Ref<Node> node, float x) { node->SetLocalX(x); }

void SetLocalPositionY(Ref<Node> node, float y) { node->SetLocalY(y); }

// Here z is the z part of a quaternion, not an angle. It is paired with the cosine of half the
// present angle, and twice the arctangent gives the degrees: from 0 degrees, z = 1 gives 2 * 45 =
// 90.
void SetRotation(Ref<Node> node, float z) {
  const float halfTurn = node->Rotation().z * std::numbers::pi_v<float> / 360;
  const float degrees = 2 * std::atan2(z, std::cos(halfTurn)) * 180 / std::numbers::pi_v<float>;
  node->SetRotation({node->Rotation().x, node->Rotation().y, degrees});
}

void CheckAndSetActivite(Ref<Node> node, bool show) {
  if (node->IsActiveSelf() != show) node->SetActive(show);
}

void SetPositionX(Ref<Node> node, float x) { node->SetPosition({x, node->Position().y, node->Position().z}); }

void SetPositionY(Ref<Node> node, float y) { node->SetPosition({node->Position().x, y, node->Position().z}); }

void SetOpacity(Ref<Node> node, float alpha) {
  for (const Ref<Drawable> drawable : node->GetAllInChildren<Drawable>(Search::Active)) drawable->SetAlpha(alpha);
}

void SetParentTrans(Ref<Node> node, Ref<Node> parent, Ref<Node> like) {
  // The parent goes first, since the scale and anchored position set below are relative to it.
  node->SetParent(parent);
  node->SetScale(like ? like->Scale() : Vec3(1, 1, 1));
  if (!like) return;
  node->SetSizeDelta(like->SizeDelta());
  node->SetAnchoredPosition(like->AnchoredPosition());
}

Timer PlayAnimtorClip(Ref<Animator> animator, std::string_view clip, Owner scope, Action onFinish, float seconds) {
  Timer timer;
  if (onFinish || seconds > 0) {
    // Nothing waits on a clip that is not there, and a disabled animator stays off rather than play its own clip.
    if (!animator->HasClip(clip)) return {};
    // A 2 s clip that should last 0.5 s runs at speed 4, and the timer below then waits 2 / 4 =
    // 0.5 s. With seconds at 0 the animator keeps the speed it had.
    if (seconds > 0) animator->SetSpeed(animator->Length(clip) / seconds);
    if (onFinish) {
      timer = Timer::RegisterOnComplete(animator->Length(clip) / animator->Speed(), scope, std::move(onFinish));
    }
  }
  animator->SetEnabled(true);
  animator->Play(clip);
  return timer;
}

Tween PlayHallBtnAni(Ref<Node> button, bool isNormal, bool isParticle) {
  const Tween press = tween::Sequence();
  if (isNormal) {
    for (const float scale : {0.85f, 1.f}) press.Append(tween::Scale(button, scale, 0.2f));
  } else {
    for (const float scale : {1.1f, 1.f, 0.9f}) press.Append(tween::Scale(button, scale, 0.1f));
  }
  if (isParticle) press.AppendCallback(button, [button] { ParticleEmitter::PlayAll(button); });
  return press;
}

}  // namespace tovik::GlobalFunc
