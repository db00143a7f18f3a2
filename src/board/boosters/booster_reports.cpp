/*
 * Passes booster events on to the analytics, to listeners of a notification and to the daily
 * challenge, keeping no state of its own. The analytics calls read the moves and goals left at
 * that moment, so a caller's order decides which numbers are logged.
 */
#include "board/boosters/booster_reports.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/board.h"
#include "rules/board/level_manager.h"
#include "rules/daily_collect/daily_collect_manager.h"
#include "rules/goals/collection_manager.h"

namespace tovik {

void BoosterReports::Triggered(const Slot& cell, int code, std::string_view how) {
  BIClientLog::HALL_LEVEL_TRIGGER_BOOSTER(cell.X, cell.Y, code, LevelManager::MovesLeft(),
                                          CollectionManager::Instance()->GetRemainGoal(), how);
}

void BoosterReports::Generated(const Slot& cell, int boosterBit) {
  BIClientLog::HALL_LEVEL_GENERATE_BOOSTER(cell.X, cell.Y, boosterBit, LevelManager::MovesLeft(),
                                           CollectionManager::Instance()->GetRemainGoal());
}

// Merging sends this for a booster it makes, and boosters send it when they go off.
void BoosterReports::Used(Const::PropType use) { SendNotification(NOTICE_PROP_USE, use); }

void BoosterReports::CountForChallenge(int type, const Slot& cell) {
  // Without a manager nothing is counted.
  const Ref<DailyCollectManager> manager = DailyCollectManager::Instance;
  if (manager && type == manager->collectType) manager->Collect(type, cell.Position(), true);
}

}  // namespace tovik
