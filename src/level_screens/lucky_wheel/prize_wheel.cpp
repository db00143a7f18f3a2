/*
 * Animates the prize wheel with its lights and sounds. `Fill` lays out the prizes and starts a
 * slow idle turn, and `Spin` speeds it up, holds it and queues an ending clip, whose event tells
 * the caller that the wheel has stopped. The wheel reports no result: the caller already knows the
 * prize.
 */
#include "level_screens/lucky_wheel/prize_wheel.h"

#include "engine/audio/audio_source.h"
#include "framework/framework.h"
#include "player/props/prop_control.h"

namespace tovik {
namespace {

constexpr int kStopClips = 3, kLightsInRun = 7;
constexpr float kQuarterTurn = 90;

}  // namespace

TOVIK_COMPONENT(PrizeWheel);

void PrizeWheel::Bind(Binder& bind) {
  bind.Own(ani);
  bind.Own(bgMusic);
  bind.All("prize", propNodeList);
  bind.All("infinite", infiniteImages);
  bind.All("piece", pieces);
  bind.All("light", lightList);
  bind("lightChangeTime", lightChangeTime);
  bind("startSpeed", startSpeed);
  bind("maxSpeed", maxSpeed);
  bind("speedChangeTime", speedChangeTime);
  bind("duration", duration);
}

void PrizeWheel::OnCreate() {
  // Any clip event counts as the stop, whichever clip sends it, and runs the callback that `Spin`
  // stored.
  ani->onEvent.Add(this, [this](const ClipEvent&) { onRotateAniFinish(); });
}

void PrizeWheel::Fill(const std::vector<PropInfo>& prizes) {
  for (size_t place = 0; place < propNodeList.size(); ++place) {
    propNodeList[place]->DestroyChildren();
    // Needs one infinity image for each place, or `at` throws. Places beyond the prize list stay
    // empty, and prizes beyond the places are ignored.
    infiniteImages.at(place)->SetActive(false);
    if (place < prizes.size()) ShowPrize(place, prizes[place]);
  }
  // Mirrored, the wedges swap colours, so that the colour does not give the prize away.
  const bool isMirrored = CosmeticRandom().Int(2) == 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const float angle = kQuarterTurn * static_cast<float>(i);
    // Piece 1 stands at 90 degrees, or mirrored at 450 - 90 = 360.
    pieces[i]->SetRotation(isMirrored ? Vec3(0, 180, 5 * kQuarterTurn - angle) : Vec3(0, 0, angle));
  }
  ani->SetSpeed(startSpeed);
  ani->Play("UIeffect_luckyspin_constant");
  endIndex = -1;
  ReplaceNowSound("luckyspin_normal_speed", true);
  // `Fill` runs again for a second offer; without the cancel two timers would blink the lights
  // against each other.
  blinking.Cancel();
  isSingle = true;
  blinking = Every(lightChangeTime, [this] { Blink(); });
}

void PrizeWheel::ShowPrize(size_t place, const PropInfo& prize) {
  const Ref<PropControl> icon = PropHelper::AddPropToBlockNode(propNodeList[place], prize);
  if (!PropHelper::IsTimedBooster(prize.propId)) return;
  icon->timeNode->SetActive(false);
  icon->freeLabelCount->SetActive(false);
  infiniteImages[place]->SetActive(true);
}

void PrizeWheel::Blink() {
  isSingle = !isSingle;
  // The pattern restarts every seven lights: 1, 3 and 5 alternate with 0, 2, 4 and 6, and light 7
  // counts as 0 again, so it matches its neighbour 6.
  for (size_t i = 0; i < lightList.size(); ++i) lightList[i]->SetActive((i % kLightsInRun % 2 == 1) == isSingle);
}

void PrizeWheel::Spin(Action onStopped) {
  onRotateAniFinish = std::move(onStopped);
  tween::Value(ani->Speed(), maxSpeed, speedChangeTime, this, [this](float speed) { ani->SetSpeed(speed); });
  ReplaceNowSound("luckyspin_high_speed", false);
  After(speedChangeTime, [this] { ReplaceNowSound("luckyspin_fast_speed", true); });
  // Both delays count from the press: with 1 second of speeding up and a duration of 3, slowing
  // begins at 4.
  After(speedChangeTime + duration, [this] { SlowDown(); });
}

void PrizeWheel::SlowDown() {
  // Picks among three endings, 0 to 2, for variety only; the last has its own sound.
  endIndex = Random().Int(kStopClips);
  ReplaceNowSound(endIndex == kStopClips - 1 ? "luckyspin_low_speed1" : "luckyspin_low_speed2", false);
  // Each ending begins where a turn does.
  ani->Queue(fmt::format("UIeffect_luckyspin_end{}", endIndex));
}

// Stops the looping source only, so a single effect already started plays on under the next sound.
void PrizeWheel::ReplaceNowSound(std::string_view name, bool loop) {
  bgMusic->Stop();
  if (name.empty()) return;
  if (!loop) return GameSetting::PlayEffect(name);
  if (GameSetting::isEffect) bgMusic->Play(fmt::format("Skin1/loopSounds/{}", name));
}

}  // namespace tovik
