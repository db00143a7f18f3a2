/*
 * Rotates the reward icons on an advertisement button. `SetAdBtnAni` loads the list for a
 * placement and shows its first icon; from then on `OnUpdate` counts time and starts a switch to
 * another one. A list of one stays still.
 */
#include "level_screens/level_start/main_start_window_ad_btn.h"

#include "framework/constants/kv_const.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"

namespace tovik {
namespace {

constexpr float kShowSeconds = 1.5f, kSwitchSeconds = 0.1f;

}  // namespace

TOVIK_COMPONENT(MainStartWindowAdBtn);

void MainStartWindowAdBtn::Bind(Binder& bind) { bind("adRewardImageNode", adRewardImageNode); }

void MainStartWindowAdBtn::SetAdBtnAni(std::string_view placement) {
  IDlist = GlobalFunc::GetAdRewardIDList(placement);
  // `ShowIcon` looks the id up with `at`, which throws on an unknown one, so props without an icon
  // are dropped here.
  std::erase_if(IDlist, [](int propId) { return !KvConst::PROP_RES.contains(propId); });
  delta = 0;
  needSwitchImage = IDlist.size() > 1;
  if (IDlist.empty()) return;
  lastRandID = IDlist.front();
  ShowIcon(lastRandID);
}

void MainStartWindowAdBtn::OnUpdate() {
  if (!needSwitchImage || (delta += Clock::Delta()) < kShowSeconds) return;
  delta = 0;
  // Leaving out the current prop makes every switch visible: with 1, 2 and 3 listed and 2 showing,
  // the pick is between 1 and 3.
  std::vector<int> others = IDlist;
  std::erase(others, lastRandID);
  SwitchTo(CosmeticRandom().Pick(others));
}

void MainStartWindowAdBtn::SwitchTo(int propId) {
  lastRandID = propId;
  tween::Sequence()
      .SetTarget(adRewardImageNode)
      .Append(tween::Scale(adRewardImageNode, 0, kSwitchSeconds))
      .AppendCallback(this, [this, propId] { ShowIcon(propId); })
      .Append(tween::Scale(adRewardImageNode, 1, kSwitchSeconds));
}

void MainStartWindowAdBtn::ShowIcon(int propId) {
  if (IsDestroyed()) return;
  PropHelper::AddGameObjectToNode(adRewardImageNode, Instantiate(KvConst::PROP_RES.at(propId)));
}

}  // namespace tovik
