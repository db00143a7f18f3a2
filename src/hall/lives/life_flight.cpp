/*
 * Plays the flight of one life as a single tween sequence: it pulses, sinks while it grows, then
 * shrinks into the counter. The stages take 0.7, 0.05, 0.4 and 0.2 seconds, 1.35 in all.
 */
#include "hall/lives/life_flight.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"

namespace tovik {
namespace {

struct Beat {
  float scale, seconds;
};
constexpr Beat kPulse[] = {{1.5f, 0.2f}, {1.1f, 0.2f}, {1.3f, 0.1f}, {1.05f, 0.1f}, {1, 0.1f}};
constexpr float kStartScale = 0.5f, kPauseSeconds = 0.05f;
constexpr float kWindUpScale = 1.5f, kWindUpDrop = 1, kWindUpSeconds = 0.4f, kFlightSeconds = 0.2f;
constexpr float kEffectSeconds = 3;

}  // namespace

void FlyLife(Ref<Node> window, Ref<Node> counter, const Callback<>& onLanding) {
  // With no window there is nothing to draw in, so the caller gets its landing at once.
  if (!window) return onLanding();

  const Ref<Node> life = Instantiate(GetSkinLocation() + KvConst::PROP_RES.at(KvConst::PROP_ID::HEART), window);
  life->SetPosition({});
  life->SetScale(kStartScale);
  GameSetting::PlayEffect("UI_booster_appear");
  const Ref<Node> effect = Instantiate("skin1/prefabs/effects/UIeffect_booster_collect");
  // The effect has a timer of its own and outlasts the flight.
  Timer::RegisterOnComplete(kEffectSeconds, effect, [effect] { effect->Destroy(); });

  const Tween flight = tween::Sequence();
  for (const auto [scale, seconds] : kPulse) flight.Append(tween::Scale(life, scale, seconds));
  // Join runs beside the step before it. The counter's position is read now, while the sequence is
  // built, so a counter that moves later is not followed.
  flight.AppendInterval(kPauseSeconds)
      .Append(tween::Scale(life, kWindUpScale, kWindUpSeconds))
      .Join(tween::MoveY(life, -kWindUpDrop, kWindUpSeconds))
      .Append(tween::Scale(life, 0, kFlightSeconds).SetEase(Ease::InQuad))
      .Join(tween::Move(life, counter->Position(), kFlightSeconds).SetEase(Ease::Linear))
      .OnComplete(life, [life, onLanding] {
        life->Destroy();
        onLanding();
      });
}

}  // namespace tovik
