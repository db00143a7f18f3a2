// What the player's document makes of finished levels.

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/codes.h"
#include "framework/framework.h"
#include "player/activity_info/crown_helper.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/master_match/master_match_helper.h"
#include "player/running/game_running_data.h"
#include "player/tasks/hall_task_model.h"

namespace tovik {
namespace {

constexpr int kGoldMedalEvent = 202491146;

void ReportSideLevel(const LastGameData& result, const Json& activitySn) {
  const Json outcome = Json::Object({{"level", MonthActivityHelper::SideLevelIndex()},
                                     {"star", result.star},
                                     {"score", result.score},
                                     {"pass", true}});
  Request("event_submit_log",
          Json::Object({{"type", KvConst::ActivityKey::monthactivity}, {"sn", activitySn}, {"result", outcome}}));
}

}  // namespace

void UserInfoModel::_onGameFinish(const LastGameData& result) {
  // A lost level changes nothing here, and a side level is only reported: it earns no stars and
  // raises no level.
  if (!result.winFlag) return;
  if (MonthActivityHelper::IsInSideLevel()) return ReportSideLevel(result, GetValue("server", "monthActivity", "sn"));

  const Json chests = Server()["hallBoxData"];
  const int stars = chests.GetInt("starCount");
  // The goal is compared before adding, so the count may pass it. With a goal of 20, 19 stars and
  // 3 more make 22, and later wins add nothing until the count is lowered.
  if (stars < LayerConfigModel::Instance().StarChestGoal()) chests.Set("starCount", stars + result.gainStar);
  HallTaskModel::AddTaskCount(KvConst::HallTaskType::CollectStar, result.star);
  // A master match win has counted for the chest and the task by now, but must not raise the main
  // level.
  if (!MasterMatchHelper::isPlayMaster()) RecordMainLevel(result);
  Save();
}

void UserInfoModel::RecordMainLevel(const LastGameData& result) {
  const int level = currentLevel();
  // Read before `AddPlayTimesPerLevel` sets the count back to 0 below, as both the request and the
  // level's record need it.
  const int plays = GetInt("server", "medalMatch", "playTimes");
  // The streak including this win, which `CrownHelper::CountResult` has yet to store. It must
  // follow the same rule: a streak of 1 is sent as 2, and one of 3 stays 3.
  const int crown = level < CrownHelper::UnlockLevel() ? 0 : std::min(CrownHelper::Level() + 1, CrownHelper::kMaxLevel);
  Request("level_set_level", Json::Object({{"level", level},
                                           {"star", result.star},
                                           {"lives", GetInt("server", "heart")},
                                           {"score", result.score},
                                           {"pass", true},
                                           {"number_of_play", plays},
                                           {"crown", crown}}));

  Server()["levels"].Set(level,
                         Json::Object({{"star", result.star}, {"score", result.score}, {"number_of_play", plays}}));
  // Raised after the request and the record, which both go by the level just won.
  Server().Set("currentLevel", level + 1);
  // Must come before the reset in the next line: it looks for a play count of exactly 1.
  TryAddGoldMedalCount();
  AddPlayTimesPerLevel(false);
}

void UserInfoModel::TryAddGoldMedalCount() {
  const Json match = Server()["medalMatch"];
  // Only a level won at the first attempt earns a gold medal.
  if (match.GetInt("playTimes") != 1) return;
  match.Set("goldCount", match.GetInt("goldCount") + 1);
  Save();
  const std::string lastGiftGoal = GetModelData(ModelName::kMedalMatchConfig).GetString("gift", 2);
  BIClientLog::BI_COMMON(kGoldMedalEvent, {match.GetString("sn"), match.GetInt("goldCount"), lastGiftGoal});
}

int UserInfoModel::AddPlayTimesPerLevel(bool isAdd) {
  // A server copy without the count leaves it missing rather than starting one.
  const Json match = Server().Find("medalMatch");
  if (!match.Has("playTimes")) return 0;
  // True counts one more play, false starts again at 0 for the next level. The new count is
  // returned.
  match.Set("playTimes", isAdd ? match.GetInt("playTimes") + 1 : 0);
  Save();
  return match.GetInt("playTimes");
}

void UserInfoModel::ResetMedalMatchData(std::string_view sn) {
  const Json match = Server()["medalMatch"];
  // The new `sn` goes in together with the cleared count and claim, so medals of the earlier match
  // don't carry over.
  match.Set("goldCount", 0).Set("hasClaim", false).Set("sn", sn);
  // Keeps the number of gifts and clears their status: three entries become 0, 0, 0.
  match.Set("giftStatus", Json::ArrayOf(std::vector<int>(match["giftStatus"].Size())));
  LayerConfigModel::RequestProfileRule(KvConst::ProfileRuleKeys::MedalMatch);
  Save();
}

void UserInfoModel::_onChangeDay() {
  // The failure count starts again at the level the player is on now. These changes stay in memory
  // until the next write, which takes the whole document.
  data["difficultyData"].Set("playFailTimes", 0).Set("lastFailLevel", currentLevel()).Set("passLevelStatus", 0);
  Game().Set("tovikSkillHasShow", false);
  data.Set("pupopNewPackageTimes", 0);
}

}  // namespace tovik
