/*
 * Publishes the start of a level in three steps, each on a hook of the scene. Before the board
 * exists it sends the record of entry, at the start of the game it updates the title and the
 * counters, and after the start animation it passes the granted props on to `HallFacade`.
 */
#include "level_screens/level_scene/level_entry.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/config/insert_ad_config_model.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/level_state.h"
#include "level_screens/info_view/game_info_view.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/popup_queue/top_tip_window_task_helper.h"
#include "player/running/game_running_data.h"
#include "player/tasks/hall_task_model.h"
#include "player/words/word.h"

namespace tovik {

TOVIK_COMPONENT(LevelEntry);

void LevelEntry::OnSceneInit() {
  GameLevelScene& game = Game();
  game.crownLevel = std::to_string(GameRunningData::Instance().lastGameData.crownLevel);
  BIClientLog::GAME_ENTER_LEVEL(game.crownLevel, game.lvName, game.lvVersion);
}

void LevelEntry::OnGameStart() {
  if (Game().isRobotPlaying) return;
  Game().infoView->currentLabel->SetText(Word::Format("GS_left_title", MasterMatchModel::Instance().GetShowLevel()));
  HallTaskModel::AddTaskCount(KvConst::HallTaskType::EnterGame, 1);
  // The hall task above counts side levels too; the counters below are for main levels.
  if (KvConst::isInSideLevel) return;

  InsertAdConfigModel::Instance().CountLevelStart();
  const int times = UserInfoModel::Instance().AddPlayTimesPerLevel(true);
  if (!MedalMatchConfigModel::Instance().CheckIsInMatch()) return;
  TopTipWindowTaskHelper::AddBanner(KvConst::TopTipWindowType::MedalMatchEnterGame, times);
}

void LevelEntry::OnPlayStart(const std::optional<std::map<int, int>>& grant) {
  if (!grant) return;
  auto& waiting = HallFacade::beforeData;
  if (!waiting) waiting.emplace();
  // Counts add up, as a missing id starts from 0: with {3: 1} waiting, a grant of {3: 2, 5: 1}
  // leaves {3: 3, 5: 1}.
  for (const auto& [prop, count] : *grant) (*waiting)[prop] += count;
}

}  // namespace tovik
