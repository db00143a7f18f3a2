/*
 * Gathers values that the end-of-level records have in common, from the scene it is given and from
 * the player's models. It keeps no state of its own.
 */
#include "level_screens/level_scene/level_reports.h"

#include "ads/analytics/bi_client_log.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "player/document/user_info_model.h"
#include "player/layers/ab_strategy_model.h"
#include "player/lives/heart_helper.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level.h"

namespace tovik {

void LevelReports::ExitDifficulty(const GameLevelScene& game) {
  const Json groups = ABStrategyModel::Instance().GetData("level");
  if (!groups) return;
  // Groups are keyed by the level padded to four digits, so level 37 is looked up as "0037". A
  // level without an entry is reported with the fixed text below.
  const Json group = groups.Find(fmt::format("{:04}", game.currentLevel));
  const UserInfoModel& user = UserInfoModel::Instance();
  BIClientLog::LEVEL_EXIT_GAME_DIFF(group ? group.GetString() : "skin1/", user.userLayer(),
                                    user.GetString("difficultyData", "scoreOnce"),
                                    user.GetString("difficultyData", "score"), game.level->GetCurrentMoves(),
                                    CollectionManager::Instance()->GetRemainGoalCount(),
                                    game.enterData.listSelectBooster.size(), LevelManager::IsWin());
}

int64_t LevelReports::InfiniteLivesSeconds() {
  // Dividing as a double keeps the fraction for the rounding: 2500 ms gives 2 and 3500 ms gives 4.
  // A negative remainder counts as 0.
  return std::llrint(static_cast<double>(std::max<int64_t>(HeartHelper::InfiniteMillisLeft(), 0)) / 1000);
}

}  // namespace tovik
