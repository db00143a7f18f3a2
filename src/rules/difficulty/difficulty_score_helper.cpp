/*
 * Keeps the difficulty score in the "difficultyData" block of the player's document. Each start
 * first copies the rules for the current level and user layer into that block, then adds the
 * points for failures, for time and for returning, saves, and publishes the resulting level in
 * `Const::DIFFLEVEL`. A win sets the score and its counters to 0. The two checks of which
 * difficulty applies read the same block, so they must run after the start has been counted.
 */
#include "rules/difficulty/difficulty_score_helper.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/core/log.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "rules/constants/item_tables.h"
#include "rules/difficulty/difficult_config_model.h"
#include "rules/level/level_loader.h"

namespace tovik {
namespace {

constexpr int kPointsPerLevel = 10;
constexpr int kSecondsPerHour = 3600;

UserInfoModel& Player() { return UserInfoModel::Instance(); }
Json Block() { return Player().GetValue("difficultyData"); }

// A level without an entry closes the points for failures. An entry without a group for the
// player's layer changes nothing, so the values of an earlier start stay in force.
void UpdateDifficultyConfig(const Json& block) {
  const Json entry = GetModel<DifficultConfigModel>().GetValue("level_config", Player().currentLevel());
  const Json group = entry.Find("group", Player().userLayer());
  if (!entry) block.Set("isOpen", false);
  if (entry && !group) DevLog::Write(fmt::format("difficult_config has no group {}", Player().userLayer()));
  if (!group) return;
  block.Set("isOpen", entry.Find("switch") == Json("1"))
      .Set("rigidTimes", group.GetInt("starttime"))
      .Set("scoreOnce", group.GetInt("score"))
      .Set("startScore", group.GetInt("startscore"))
      .Set("diffPlan", group.GetInt("diffPlan"))
      .Set("loseTime", group.GetInt("loseTime"));
}

// The switch is stored before the group is looked up, so it holds even when the layer has no
// group; a level without an entry leaves it as it was.
void UpdateDayDiffConfig(const Json& block) {
  const Json entry = GetModel<DayDifficultConfigModel>().GetValue("levels_config", Player().currentLevel());
  if (!entry) return;
  block.Set("dayIsOpen", entry.GetString("switch") == "1");
  const Json group = entry.Find("group", Player().userLayer());
  if (!group) return DevLog::Write(fmt::format("day_difficult has no group {}", Player().userLayer()));
  for (const char* key : {"dayStartTime", "dayTime"}) block.Set(key, group.GetDouble(key));
  for (const char* key : {"dayStartScore", "dayScore"}) block.Set(key, group.GetInt(key));
}

/// The starts after a win that give no points.
int64_t FreeStarts(const Json& block) { return block.GetLong("rigidTimes") + block.GetInt("loseTime"); }

// `playTimes` counts the starts since the last win, whether or not points are given. With
// `rigidTimes` 3 and `loseTime` 2 the first five starts give 0, the sixth `startScore` and each
// later one `scoreOnce`.
int GetDiffScoreByLevelFail(const Json& block) {
  const int starts = block.GetInt("playTimes");
  block.Set("playTimes", starts + 1);
  if (!block.GetBool("isOpen") || starts < FreeStarts(block)) return 0;
  return block.GetInt(starts == FreeStarts(block) ? "startScore" : "scoreOnce");
}

int GetDiffScoreByDay(const Json& block) {
  const int64_t now = Clock::WallMs() / 1000;
  // 0 marks the first start after a win: it only sets the clock going, and the hours of all later
  // starts are measured from it.
  if (block.GetLong("lastAddTime") == 0) {
    block.Set("lastAddTime", now);
    return 0;
  }
  const int64_t hours = (now - block.GetLong("lastAddTime")) / kSecondsPerHour;
  const int counted = block.GetInt("dayAddTimes");
  block.Set("dayAddTimes", counted + 1);
  // With `dayStartTime` 24 and `dayTime` 12, the starts after the first need 24, 36 and 48 full
  // hours on that clock.
  if (!block.GetBool("dayIsOpen") || block.GetDouble("dayStartTime") + block.GetDouble("dayTime") * counted > hours)
    return 0;
  return block.GetInt(counted == 0 ? "dayStartScore" : "dayScore");
}

int GetDiffScoreByRecur(const Json& block) {
  const int next = block.GetInt("recurPlayTimes"), firstLevel = block.GetInt("recurStartLevel");
  // Three scores given at level 40 are paid at levels 40, 41 and 42, once each: a replay of 40
  // finds the index already at 1 and gets 0. After the last score the index becomes -1.
  if (next == -1 || firstLevel == 0 || firstLevel + next != Player().currentLevel()) return 0;
  block.Set("recurPlayTimes", next + 1 < block.Find("recurScores").Size() ? next + 1 : -1);
  return block.GetInt("recurScores", next);
}

}  // namespace

void DifficultyScoreHelper::OnGameStart() {
  const Json block = Block();
  UpdateDifficultyConfig(block);
  UpdateDayDiffConfig(block);
  SetDifficultScore();
}

void DifficultyScoreHelper::SetDifficultScore() {
  const Json block = Block();
  const int forFailures = GetDiffScoreByLevelFail(block);
  const int forTime = GetDiffScoreByDay(block);
  const int forReturning = GetDiffScoreByRecur(block);
  // Summed in 64 bits, so that the clamp sees the true total and the stored score cannot wrap
  // round.
  const int64_t added = int64_t{forFailures} + forTime + forReturning;
  block.Set("score", static_cast<int>(std::clamp<int64_t>(block.GetInt("score") + added, INT32_MIN, INT32_MAX)));
  Player().Save();

  Const::DIFFLEVEL = GetDifficulty();
  const Level& level = LevelLoader::level;
  BIClientLog::LEVEL_ENTER_GAME_DIFF(Player().userLayer(), Player().GetString("abilityGroup"), added, forTime,
                                     forFailures, forReturning, block.GetBool("dayIsOpen"), 0, 0,
                                     GetModel<DifficultConfigModel>().GetString("version"),
                                     GetModel<DayDifficultConfigModel>().GetString("version"), level.Name(),
                                     block.GetInt("score"), Const::DIFFLEVEL, level.Version());
}

// The rules and the `recur` values stay, so the points for returning go on at the next level.
void DifficultyScoreHelper::OnGameSuccess() {
  for (const char* key : {"score", "playTimes", "dayAddTimes", "lastAddTime", "playFailTimes", "abilityStatus"})
    Block().Set(key, 0);
  Player().Save();
}

int DifficultyScoreHelper::GetDifficulty() {
  const int score = Block().GetInt("score");
  if (score <= 0 || MonthActivityHelper::IsInSideLevel()) return 0;
  // Scores 1 to 10 give level 1, 11 to 20 level 2, and from 51 on it stays at 6.
  return std::min((score - 1) / kPointsPerLevel + 1, Const::DIFFMAXLEVEL);
}

// Strictly less, because `playTimes` already includes this start: in the example with five free
// starts it first holds at the sixth, the one that earns `startScore`.
bool DifficultyScoreHelper::CheckCanUseDiff() {
  return Block().GetBool("isOpen") && FreeStarts(Block()) < Block().GetInt("playTimes");
}

// The first `loseTime` starts after a win; a `loseTime` of 0 turns it off.
bool DifficultyScoreHelper::CheckCanUseDreamDiff() {
  const int loseTime = Block().GetInt("loseTime");
  return Block().GetBool("isOpen") && loseTime != 0 && loseTime >= Block().GetInt("playTimes");
}

void DifficultyScoreHelper::SetStartRecurUser(const Json& scores) {
  Block()
      .Set("recurStartLevel", Player().currentLevel())
      .Set("recurPlayTimes", 0)
      .Set("recurScores", Json::ArrayOf(scores.Items()));
  Player().Save();
}

}  // namespace tovik
