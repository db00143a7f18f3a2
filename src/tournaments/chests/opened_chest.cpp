/*
 * Turns the rewards of a chest into gains for the player and then resets what had filled the
 * chest. Building an OpenedChest from a source logs the opening and fixes its rewards; Grant
 * multiplies them, hands them out through GrantRewards and lets ResetSource pick the bookkeeping
 * for that source. Star and level chests write their progress through ChestGoals, while the
 * treasure hunt, team and month chests write to the user's server data, and each of these paths
 * saves the user. The caller is expected to call Grant once for a chest.
 */
#include "tournaments/chests/opened_chest.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/chests/chest_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/props/prop_helper.h"
#include "player/tasks/hall_task_model.h"
#include "tournaments/chests/chest_goals.h"
#include "tournaments/chests/star_chest_btn.h"

namespace tovik {
namespace {

using enum KvConst::PROP_FROM;
using KvConst::PROP_ID::COIN;
using KvConst::PROP_ID::HEART;

constexpr int kFewestStars = 3;

UserInfoModel& User() { return UserInfoModel::Instance(); }
int StarGoal() { return LayerConfigModel::Instance().StarChestGoal(); }

// One opening counts twice: for the chest's own task and for the task that star and level chests
// share.
void CountTask(const char* task) {
  HallTaskModel::AddTaskCount(task, 1);
  HallTaskModel::AddTaskCount(KvConst::HallTaskType::OpenStLvChest, 1);
}

/// Returns whether it was still running.
bool EndActivity(const char* key) {
  ActivityInfoModel& activities = ActivityInfoModel::Instance();
  // Has to be read before RemoveData, since Grant uses the result to decide whether the gains are
  // logged.
  const bool wasRunning = !!activities.GetData(key);
  activities.RemoveData(key);
  activities.Save(true);
  return wasRunning;
}

/// One record for each id: coins, lives, timed boosters with their sum, then the others with their last count.
void LogGains(const std::vector<PropInfo>& granted, std::string_view source) {
  std::map<std::pair<int, int>, int> tallies;
  for (const PropInfo& prop : granted) {
    const bool isTimed = PropHelper::IsTimedBooster(prop.propId);
    const int group = prop.propId == COIN || prop.propId == HEART ? 0 : isTimed ? 1 : 2;
    int& tally = tallies[{group, prop.propId}];
    // Two entries of one timed booster with counts 1 and 2 give a tally of 3; for any other id the
    // same entries leave 2.
    tally = prop.count + (isTimed ? tally : 0);
  }
  for (const auto& [key, count] : tallies) PropHelper::LogGain({key.second, count}, source);
}

}  // namespace

void GrantRewards(const std::vector<PropInfo>& rewards, KvConst::PROP_FROM from) {
  for (const PropInfo& prop : rewards) {
    PropHelper::ChangePropCount(prop.propId, prop.count, from, prop.seconds, prop.imgId);
  }
  // Comes after the loop, so the notices go out when every reward has been passed to
  // ChangePropCount.
  AnnounceGains(rewards);
}

// However many entries hold coins or lives, at most one notice goes out for each of the two, and
// an empty list sends none.
void AnnounceGains(const std::vector<PropInfo>& rewards) {
  if (std::ranges::count(rewards, COIN, &PropInfo::propId) > 0)
    SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData());
  if (std::ranges::count(rewards, HEART, &PropInfo::propId) > 0) SendNotification(NOTICE_GET_HEART_POS);
}

OpenedChest::OpenedChest(KvConst::PROP_FROM from) : kind(ChestKind::Of(from)) {
  if (from == STAR_CHEST) {
    BIClientLog::BOX_CHEST_OPEN_STARORLEVEL(Name(), "starchest_goal", StarGoal());
  } else if (from == LEVEL_CHEST) {
    BIClientLog::BOX_CHEST_OPEN_STARORLEVEL(Name(), "levelchest_goal", ChestGoals::ChestLevel());
  } else {
    BIClientLog::BOX_CHEST_OPEN(Name());
  }
  // Fetched once and kept, so the rewards that are shown and those that are granted come from the
  // same list.
  props = ChestHelper::GetChestReward(from);
}

std::string_view OpenedChest::Name() const { return PropHelper::SourceName(kind.from); }

void OpenedChest::LogButton(std::string_view button) const {
  if (kind.from != STAR_CHEST && kind.from != LEVEL_CHEST) return BIClientLog::BOX_CHEST_BUTTON_CLICK(Name(), button);
  const int goal = kind.from == STAR_CHEST ? StarGoal() : ChestGoals::ChestLevel();
  BIClientLog::BOX_CHEST_BUTTON_CLICK_STARORLEVEL(Name(), button, goal);
}

// An id that occurs twice keeps its last count, whereas HuntList keeps an entry for each prop.
// Both give the counts before any multiple.
std::map<int, int> OpenedChest::Reward() const {
  std::map<int, int> reward;
  for (const PropInfo& prop : props) reward[prop.propId] = prop.count;
  return reward;
}

Json OpenedChest::HuntList() const {
  const Json huntList = Json::Array();
  for (const PropInfo& prop : props) huntList.Add(Json::Object({{"prop_id", prop.propId}, {"prop_num", prop.count}}));
  return huntList;
}

// `multiple` must be at least 1, because it is used as a divisor; OpenChestWindow passes 1 or a
// value that AdMultiple has clamped.
void OpenedChest::Grant(int multiple) const {
  // With too few stars the call ends before anything is granted, reset or logged.
  if (kind.from == STAR_CHEST && ChestGoals::StarCount() < kFewestStars) return;
  std::vector<PropInfo> granted = props;
  // Capping the count before multiplying keeps the product within an int: at a multiple of 2, a
  // count of 2000000000 is cut to 1073741823 and becomes 2147483646.
  for (PropInfo& prop : granted) prop.count = std::min(prop.count, INT32_MAX / multiple) * multiple;
  GrantRewards(granted, kind.from);
  // The reset runs in any case; its result only decides about the log. It is false when the hunt's
  // or team chest's activity had already ended.
  if (ResetSource()) LogGains(granted, kind.biKey);
  if (kind.from >= Month_chest1 && kind.from <= Month_chest3) MarkMonthChest();
}

bool OpenedChest::ResetSource() const {
  if (kind.from == TREARSURE_HUNT) return ResetTreasureHunt();
  if (kind.from == TEAM_CHEST) return ResetTeamChest();
  if (kind.from == STAR_CHEST) ResetStarChest();
  if (kind.from == LEVEL_CHEST) AdvanceLevelChest();
  return true;
}

void OpenedChest::ResetStarChest() const {
  // Stars beyond the goal carry over: 25 stars with a goal of 20 leave 5. This and the log come
  // before AdoptStarGoal, while the button gets the goal as read after it.
  ChestGoals::Progress().Set("starCount", ChestGoals::StarCount() - StarGoal());
  BIClientLog::HALL_STAR_CHEST_GET_REWARD(Reward(), StarGoal());
  ChestGoals::AdoptStarGoal();
  if (StarChestBtn::Instance) StarChestBtn::Instance->maxStarCount = StarGoal();
  User().Save(true);
  CountTask(KvConst::HallTaskType::OpenStartChest);
}

void OpenedChest::AdvanceLevelChest() const {
  // The level of the chest being opened is read first, before AdoptLevelGoal runs and the stored
  // level is replaced.
  const int level = ChestGoals::ChestLevel(), reached = User().currentLevel();
  BIClientLog::HALL_MILESTONE_CHEST_GET_REWARD(Reward(), level);
  ChestGoals::AdoptLevelGoal();
  // However late it is opened there is one chest: the next lies whole steps on, past the player.
  const int64_t step = std::max(LayerConfigModel::Instance().LevelChestGoal(), 1);
  // With level 10, reached 55 and step 20, 45 / 20 gives 2, so the next chest lies at 10 + 3 * 20
  // = 70. A level still ahead of the player stays as it is. The 64-bit sum cannot overflow before
  // the next line caps it.
  const int64_t next = level > reached ? level : level + ((int64_t{reached} - level) / step + 1) * step;
  ChestGoals::Progress().Set("level", static_cast<int>(std::min<int64_t>(next, INT32_MAX)));
  User().Save(true);
  CountTask(KvConst::HallTaskType::OpenLevelChest);
}

bool OpenedChest::ResetTreasureHunt() const {
  const Json hunt = User().Server().Ensure("hallHuntData"), status = hunt.Ensure("currentStatus");
  hunt.Set("huntCount", 0);
  status.Set("score", KvConst::HuntStatus::receive);
  User().Save(true);
  BIClientLog::BI_HALL_TREASUREHUNT_GET_REWARD(status.GetString("sn"), hunt.GetInt("target"), Reward());

  Request("event_submit_result", Json::Object({{"result", HuntList()}, {"sn", status.Find("sn")}}));
  return EndActivity(KvConst::ActivityKey::treasureHunt);
}

bool OpenedChest::ResetTeamChest() const {
  User().Server().Ensure("teamChest").Set("star", 0);
  User().Save(true);
  // Without a team only this log is left out; the stars are cleared and the activity is ended all
  // the same.
  if (const Json team = User().GetValue("game", "team")) {
    BIClientLog::BI_HALL_TEAMCHEST_GET_REWARD(team.GetString("name") + "+" + team.GetString("id"), Reward());
  }
  return EndActivity(KvConst::ActivityKey::teamChest);
}

void OpenedChest::MarkMonthChest() const {
  // The status list counts from zero, the request and the log from one: Month_chest1 has index 0
  // and number 1.
  const int index = static_cast<int>(kind.from) - static_cast<int>(Month_chest1), number = index + 1;
  const Json month = User().Server().Ensure("monthActivity");
  month["chestBtnStatus"].Set(index, KvConst::MonthActivityStatus::hasOpen);
  User().Save();
  Request("event_submit_result", Json::Object({{"type", KvConst::ActivityKey::monthactivity},
                                               {"sn", month.Find("sn")},
                                               {"result", Json::Object({{"id", number}})}}));
  SendNotification(NOTICE_MONTH_ACTIVITY_CHEST_STATUS_CHANGE);
  BIClientLog::MONTH_ACTIVITY_CHEST_REWARD(number, MonthActivityHelper::GetKeyCount(),
                                           MonthActivityHelper::GetTodayIndex(), month.GetString("sn"));
}

}  // namespace tovik
