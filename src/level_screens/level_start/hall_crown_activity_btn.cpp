/*
 * Shows one of two faces, locked or unlocked, chosen from the player's level and two thresholds.
 * The thresholds are read once, on creation; `SetShowData` works out the face and the streak each
 * time it is called, and a click opens the window that matches the face shown last.
 */
#include "level_screens/level_start/hall_crown_activity_btn.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/activity_info/crown_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/words/word.h"

namespace tovik {

TOVIK_COMPONENT(HallCrownActivityBtn);

void HallCrownActivityBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("lockNode", lockNode);
  bind("unLockNode", unLockNode);
  bind("propObj", propObj);
  bind("lockText", lockText);
  bind("propCount", propCount);
  bind.Children("levelNodes", levelNodes);
  bind("OnClick", &HallCrownActivityBtn::OnClick);
}

void HallCrownActivityBtn::OnCreate() {
  const LayerConfigModel& layer = LayerConfigModel::Instance();
  // A configured 0 is false here and leaves the default in place.
  if (const int level = layer.GetInt("activity", "crown_reward")) startLevel = level;
  if (const int level = layer.GetInt("activity", "crown_reward_show")) showLevel = level;
}

void HallCrownActivityBtn::SetShowData() {
  const int level = UserInfoModel::Instance().currentLevel();
  // With the defaults, levels 32 to 51 show the lock and 52 opens the badge. Below 32 it isn't
  // locked either; `HallGameTipWindow` hides the badge there.
  isLock = level >= showLevel && level < startLevel;
  lockNode->SetActive(isLock);
  unLockNode->SetActive(!isLock);
  if (isLock) return lockText->SetText(Word::Format("H_start_level", startLevel));

  const int streak = CrownHelper::Level();
  // Lights the single node whose index equals the streak; a streak beyond the last node lights
  // none.
  for (int i = 0; i < std::ssize(levelNodes); ++i) levelNodes[i]->SetActive(i == streak);
  const bool hasCrowns = streak >= 1 && streak <= CrownHelper::kMaxLevel;
  propObj->SetActive(hasCrowns);
  if (hasCrowns) propCount->SetText(fmt::format("X{}", streak));
}

void HallCrownActivityBtn::OnClick() {
  BIClientLog::HALL_BTN_CLICK("HallCrownActivityBtn");
  PopupWindow(isLock ? "HallCrownActivityLockWindow" : "HallCrownActivityWindow");
}

}  // namespace tovik
