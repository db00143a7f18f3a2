/*
 * Counts what a level adds to the day's task into the `dailyCollect` record of the running data.
 * `OnCreate` copies the task's type and end time from the user info, decides whether this level
 * may count, and starts listening. Booster notices then go to `Collect`, the win notice to
 * `CollectMoveCount`.
 */
#include "activities/daily_challenge/daily_collect_manager.h"

#include "activities/daily_challenge/daily_collect_cell.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/play.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/running/game_running_data.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

namespace Type = KvConst::DailyCollectType;

/// By type, from `rocket`.
constexpr std::array kIcons = {"DC_levelrocket",     "DC_levelbomb",     "DC_leveldisco",
                               "DC_levelrocketbomb", "DC_levelbombbomb", "DC_leveldiscodisco"};

DailyCollectProgress& Progress() { return GameRunningData::Instance().dailyCollect; }

}  // namespace

TOVIK_COMPONENT(DailyCollectManager);

void DailyCollectManager::Bind(Binder& bind) { bind("cellPre", cellPre); }

void DailyCollectManager::OnCreate() {
  instance = this;
  const Json challenge = GetModelData(ModelName::kUserInfo).Find("server", "dailyCollectData");
  DailyCollectProgress& progress = Progress();
  // Replaces the whole record, so `num` falls back to its default and no count is carried over
  // from an earlier level.
  progress = {.type = challenge.GetInt("collectType"), .endTime = challenge.GetLong("endTime")};
  // Decided once: a level begun before the end time goes on counting after it has passed.
  canCollect = !MonthActivityHelper::IsInSideLevel() && GlobalFunc::CurrentTimeMillis() <= progress.endTime &&
               GetModelData(ModelName::kActivityInfo).GetInt(KvConst::ActivityKey::dailyCollect, "status") == 1;
  RegisterListener(NOTICE_DAILY_COLLECT, this, [this](int type, Vec3 position) { Collect(type, position); });
  RegisterListener(NOTICE_GAME_WIN, this, &DailyCollectManager::CollectMoveCount);
}

void DailyCollectManager::Collect(int type, Vec3 position, bool needAni) {
  DailyCollectProgress& progress = Progress();
  if (!canCollect || type != progress.type || !DailyCollectProgress::IsBooster(type)) return;
  ++progress.num;
  if (needAni) CreateOneCell()->PlayCollectAni(kIcons.at(type - Type::rocket), position);
}

void DailyCollectManager::CollectMoveCount() {
  // Assigned rather than added, so a repeated win notice can't count the moves twice.
  if (canCollect && Progress().type == Type::moveCount) Progress().num = LevelManager::MovesLeft();
}

Ref<DailyCollectCell> DailyCollectManager::CreateOneCell() {
  // A cell in flight is active and is passed over, so the pool grows to the largest number of
  // icons in the air at once.
  for (const Ref<DailyCollectCell> cell : cellPool) {
    if (!cell->node->IsActiveSelf()) return cell;
  }
  return cellPool.emplace_back(cellPre->Clone()->Get<DailyCollectCell>());
}

}  // namespace tovik
