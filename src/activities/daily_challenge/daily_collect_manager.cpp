#include "activities/daily_challenge/daily_collect_manager.h"

#include "activities/daily_challenge/daily_collect_cell.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

namespace Type = KvConst::DailyCollectType;

/// By type, from `rocket`.
constexpr std::array kIcons = {"DC_levelrocket",     "DC_levelbomb",     "DC_leveldisco",
                               "DC_levelrocketbomb", "DC_levelbombbomb", "DC_leveldiscodisco"};

bool IsBooster(int type) { return type >= Type::rocket && type <= Type::discoDisco; }

}  // namespace

TOVIK_COMPONENT(DailyCollectManager);

void DailyCollectManager::Bind(Binder& bind) { bind("cellPre", cellPre); }

void DailyCollectManager::OnCreate() {
  instance = this;
  const Json challenge = GetModelData(ModelName::kUserInfo).Find("server", "dailyCollectData");
  collectType = challenge.GetInt("collectType");
  endTime = challenge.GetLong("endTime");
  canCollect = !MonthActivityHelper::IsInSideLevel() && GlobalFunc::CurrentTimeMillis() <= endTime &&
               GetModelData(ModelName::kActivityInfo).GetInt(KvConst::ActivityKey::dailyCollect, "status") == 1;
}

void DailyCollectManager::Collect(int type, Vec3 position, bool needAni) {
  if (!canCollect || type != collectType || !IsBooster(type)) return;
  ++collectNum;
  if (needAni) CreateOneCell()->PlayCollectAni(kIcons.at(type - Type::rocket), position);
}

void DailyCollectManager::CollectMoveCount() {
  if (canCollect && collectType == Type::moveCount) collectNum = LevelManager::MovesLeft();
}

bool DailyCollectManager::HasProgressToLose() const {
  return IsBooster(collectType) && collectNum > 0 && GlobalFunc::CurrentTimeMillis() < endTime;
}

Ref<DailyCollectCell> DailyCollectManager::CreateOneCell() {
  for (const Ref<DailyCollectCell> cell : cellPool) {
    if (!cell->node->IsActiveSelf()) return cell;
  }
  return cellPool.emplace_back(cellPre->Clone()->Get<DailyCollectCell>());
}

}  // namespace tovik
