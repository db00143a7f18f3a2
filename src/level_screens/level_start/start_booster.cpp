/*
 * Keeps one booster's display in step with the player's stock, ordinary and timed. Everything
 * starts from `propId`, which the template supplies: the timed prop's id and the slot for its end
 * time are derived from it.
 */
#include "level_screens/level_start/start_booster.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/constants/level_state.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"
#include "player/widgets/count_down_timer.h"

namespace tovik {
namespace {

constexpr float kPulseFrom = 0.8f, kPulseSeconds = 0.8f, kPulseAmplitude = 2;

}  // namespace

TOVIK_COMPONENT(StartBooster);

void StartBooster::Bind(Binder& bind) {
  bind.Own(toggle);
  bind("propId", propId);
  bind("lockedLook", lockedLook);
  bind("unlockedLook", unlockedLook);
  bind("freeNode", freeNode);
  bind("freeNode", freeCountDown);
  bind("count", countNode);
  bind("count/label", countLabel);
  bind("freeCount", freeCountNode);
  bind("freeCount/label", freeCountLabel);
  bind("HideFreeNode", &StartBooster::SetFreeItem);
}

// Works because the ordinary ids are multiples of the rocket's: twice its id gives 2 - 1 = 1. The
// timed ids follow one another in the same order, so the index is simply added to the first.
int StartBooster::Index() const { return propId / KvConst::PROP_ID::ROCKET - 1; }

int StartBooster::TimedPropId() const { return KvConst::PROP_ID::ROCKET_FREE + Index(); }

bool StartBooster::IsOwned() const {
  return PropHelper::GetPropCount(propId) > 0 || PropHelper::GetRecentFreeItemEndTime(TimedPropId()) != 0;
}

void StartBooster::SetLocked(bool locked) {
  lockedLook->SetActive(locked);
  unlockedLook->SetActive(!locked);
  toggle->SetInteractable(!locked);
}

// Recomputes the whole display, so it can be called again whenever stock changes or a timed
// booster runs out. An end time of 0 means that no timed one is left; the ordinary count then
// returns, with "+" in place of 0.
void StartBooster::SetFreeItem() {
  const int64_t endTime = PropHelper::GetRecentFreeItemEndTime(TimedPropId());
  KvConst::boosterEndTime.at(Index()) = endTime;
  freeNode->SetActive(endTime != 0);
  freeCountNode->SetActive(endTime != 0);
  countNode->SetActive(endTime == 0);
  if (endTime != 0) freeCountDown->SetEndTime(endTime);
  freeCountLabel->SetText(PropHelper::GetPropCount(TimedPropId()));
  const int count = PropHelper::GetPropCount(propId);
  countLabel->SetText(count > 0 ? std::to_string(count) : "+");
}

void StartBooster::Pulse() {
  // The sudden shrink gives the elastic tween a distance to spring back over.
  node->SetScale(kPulseFrom);
  tween::Scale(node, 1, kPulseSeconds).SetEase(Ease::OutElastic, kPulseAmplitude);
}

}  // namespace tovik
