/*
 * Fills the strip's slots from the default reward of one kind of spin, pairing props with slots by
 * position, and hides the whole strip when that reward is empty.
 */
#include "level_screens/lucky_wheel/spin_bonus_strip.h"

#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "player/lucky_spin/lucky_spin_moves_model.h"

namespace tovik {

TOVIK_COMPONENT(SpinBonusStrip);

void SpinBonusStrip::Bind(Binder& bind) { bind.All("slot", slots); }

void SpinBonusStrip::Show(KvConst::LuckySpinType kind) {
  using namespace KvConst::PROP_ID;
  // A prop's position here picks its slot, so this order must match that of the bound slots; with
  // fewer than four slots, at() throws.
  constexpr std::array kProps = {ROCKET, BOMB, DISCO, MOVES};
  const std::vector<PropInfo> bonus =
      LuckySpinMovesModel::Instance().GetDefaultReward(kind, GameFacade::InstanceScene->resurgentCount);
  SetActive(!bonus.empty());
  for (size_t i = 0; i < kProps.size(); ++i) {
    const auto prop = std::ranges::find(bonus, kProps[i], &PropInfo::propId);
    slots.at(i)->SetActive(prop != bonus.end());
    if (prop != bonus.end()) slots[i]->GetInChildren<Text>()->SetText(fmt::format("X{}", prop->count));
  }
}

}  // namespace tovik
