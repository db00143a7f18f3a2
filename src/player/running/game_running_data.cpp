#include "player/running/game_running_data.h"

#include "framework/constants/activity_codes.h"
#include "framework/framework.h"

namespace tovik {

TOVIK_MODEL(GameRunningData);

bool DailyCollectProgress::IsBooster(int type) {
  namespace Type = KvConst::DailyCollectType;
  return type >= Type::rocket && type <= Type::discoDisco;
}

bool DailyCollectProgress::HasProgressToLose() const {
  return IsBooster(type) && num > 0 && GlobalFunc::CurrentTimeMillis() < endTime;
}

}  // namespace tovik
