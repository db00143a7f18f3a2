/*
 * Reads chest states and key targets from the player's stored cycle and moves chests from locked
 * to openable as the keys reach their targets.
 */
#include "activities/month_activity/month_activity.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"

namespace tovik::MonthActivity {

namespace Status = KvConst::MonthActivityStatus;

Json Data() { return UserInfoModel::Instance().Server().Ensure("monthActivity"); }

int ChestStatus(int chest) { return Data().GetInt("chestBtnStatus", chest); }

int ChestTarget(int chest) { return Data().GetInt("targetCount", chest); }

bool UnlockReachedChests(int keys) {
  bool changed = false;
  for (int chest = 0; chest < MonthActivityHelper::kChests; ++chest) {
    // Only a locked chest goes on, and a count equal to its target is enough. An openable or
    // opened chest is thus never set back, and a second call with the same keys neither logs nor
    // saves.
    if (ChestStatus(chest) != Status::locked || keys < ChestTarget(chest)) continue;
    Data().EnsureArray("chestBtnStatus").Set(chest, Status::Unlock);
    BIClientLog::MONTH_ACTIVITY_CHEST_OPEN(std::to_string(chest + 1), std::to_string(keys),
                                           std::to_string(MonthActivityHelper::GetTodayIndex()));
    changed = true;
  }
  if (changed) UserInfoModel::Instance().Save();
  return changed;
}

}  // namespace tovik::MonthActivity
