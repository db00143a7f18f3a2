/*
 * Keeps the red envelope settings, level table, counters and records in one stored document, and
 * follows notices to keep them current. The constructor completes that document before it copies
 * the limits into fields and starts listening. Level wins and day changes reset counters, which go
 * to the server and come back when a known account is bound. The balance and the queue of envelope
 * items live in the player's document instead, so changes to those go through `UserInfoModel`.
 */
#include "player/red_paper/red_paper_config_model.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/master_match/master_match_helper.h"
#include "player/master_match/master_match_model.h"
#include "player/props/prop_helper.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

constexpr char kDefaults[] = "Configs/RedPaperDefaults";
constexpr int kBeyondAllLevels = 10000;
constexpr int kItemArrivedEvent = 202490071;

UserInfoModel& User() { return UserInfoModel::Instance(); }

}  // namespace

TOVIK_MODEL(RedPaperConfigModel);

RedPaperConfigModel::RedPaperConfigModel() : StoredModel(kName), _amountTarget(User().RedPaperAmountMax()) {
  LoadOrSeed(kDefaults);
  const Json defaults = ResourceManager::LoadConfig(kDefaults);
  // Only whole sections are filled in here, since the default depth is one level. Members lacking
  // inside a stored section are dealt with by the checks that follow.
  AddMissing(data, defaults);
  // A missing "level_max" stands for all three limits: they are then taken together from the
  // defaults, even if one of the others was stored.
  if (!data.Ensure("config").Has("level_max")) {
    for (const char* key : {"new_redenvelope", "level_max", "money_max"})
      ConfigList().Set(key, defaults["config"][key]);
  }
  if (!data.Ensure("requestResult").Has("is_end")) data["requestResult"].Set("is_end", false);
  if (!GetValue("levelConfig").IsObject())
    data.Set("levelConfig", ResourceManager::LoadConfig("Configs/RedPaperConfig"));
  Save();
  SetLocalRedPaperData();

  Listen(NOTICE_BACK_TO_HALL, &RedPaperConfigModel::RequestRecordData);
  Listen(NOTICE_RED_PAPER_HW_WITHDRAW_SUCCESS, &RedPaperConfigModel::RequestRecordData);
  // Nothing sends these two yet; they keep the records fresh for whatever does.
  for (const auto notice : {NOTICE_RED_PAPER_OPEN_SUCCESS, NOTICE_RED_PAPER_WITHDRAW_SUCCESS})
    Listen(notice, &RedPaperConfigModel::RequestRecordData);
  Listen(NOTICE_GAME_WIN, &RedPaperConfigModel::SetLevelTimes);
  Listen(NOTICE_ON_BINDUSER_FINISH, &RedPaperConfigModel::OnBindUserFinish);
  Listen(NOTICE_PROPS_CHANGE, &RedPaperConfigModel::OnPropsChange);
  // A new day clears the daily counters and also the two of the current level, which
  // `SetLevelTimes` otherwise clears.
  Listen(NOTICE_TODAY_TIME_CHANGE, [this] {
    ResetTimes({"todayOpenTimes", "currentDayPopTimes", "currentLevelPopTimes", "currentDayProduceTime",
                "currentLevelProduceTime"});
  });
}

void RedPaperConfigModel::SetLocalRedPaperData() {
  _levelMax = Setting("level_max", 100).GetInt();
  _moneyMax = Setting("money_max", 18).GetFloat();
  _newPlayer = GetBool("config", "new_redenvelope");
  _amountMax = Setting("amount_max", 20).GetFloat();
}

Json RedPaperConfigModel::Setting(std::string_view key, int fallback) const {
  return ConfigList().Has(key) ? ConfigList()[key] : Json(fallback);
}

void RedPaperConfigModel::SetIsEnd(bool isEnd) {
  data["requestResult"].Set("is_end", isEnd);
  Save();
}

void RedPaperConfigModel::SetConfigList(const Json& section) {
  if (!section.IsObject()) return;
  data.Set("config", section.Clone());
  // The server's limits hold from now on, not only from the next start.
  SetLocalRedPaperData();
  Save();
}

float RedPaperConfigModel::AmountTotal() const { return User().RedPaperAmountTotal(); }

void RedPaperConfigModel::SetAmountTotal(float amount) { User().SetRedPaperAmountTotal(amount); }

int RedPaperConfigModel::LocalMoneyTime() const { return User().RedPaperAmountCount(); }

void RedPaperConfigModel::SetLocalMoneyTime(int count) { User().SetRedPaperAmountCount(count); }

float RedPaperConfigModel::AmountTarget() const {
  // A negative value means that no target is known yet, so the stored one is read and cached.
  // `SetAmountTarget` updates both the cache and the document, which keeps them equal.
  if (_amountTarget < 0) _amountTarget = GetFloat("requestResult", "amountTarget");
  return _amountTarget;
}

void RedPaperConfigModel::SetAmountTarget(float amount) {
  _amountTarget = amount;
  data["requestResult"].Set("amountTarget", amount);
}

// Checks the whole table before storing it, so a refused one leaves the current table in place.
// Levels must run without a gap: a table for 1, 2 and 4 has size 3 and fails at level 3.
bool RedPaperConfigModel::SetLevelConfig(const Json& table) {
  if (!table.IsObject() || table.Size() == 0) return false;
  for (int level = 1; level <= table.Size(); ++level) {
    if (!table.Find(level).IsObject()) return false;
  }
  data.Set("levelConfig", table);
  Save();
  return true;
}

bool RedPaperConfigModel::CheckLevelHallCanShowRedPaper(int level) const {
  if (!IsRunning()) return false;
  // The envelope belongs to the level just won, one below the level just reached.
  if (!MasterMatchHelper::isPlayMaster()) return HasEnvelope(level - 1);
  const int stageWon = MasterMatchModel::Instance().GetStage() - 1;
  const int first = GetInt("config", "master_start");
  const int spacing = GetInt("config", "master_space");
  // With "master_start" 3 and "master_space" 5, envelopes follow stages 3, 8 and 13: at stage 9
  // the stage won is 8, and 8 % 5 equals 3 % 5. The test for a spacing of at least 1 must come
  // first, as it keeps zero out of the remainder.
  return spacing >= 1 && stageWon >= first && stageWon % spacing == first % spacing;
}

// Counts `startLevel` itself as one win: from 10, an envelope at level 10 gives 1 and one at level
// 12 gives 3. If the table has none from there on, the result is 10000 less the start, here 9990.
int RedPaperConfigModel::FindNextRedPaperLevel(int startLevel) const {
  if (MasterMatchHelper::isPlayMaster()) return -1;
  if (startLevel == kFromCurrentLevel) startLevel = User().currentLevel();
  for (int level = startLevel; level <= LevelConfig().Size(); ++level) {
    if (HasEnvelope(level)) return level - startLevel + 1;
  }
  return kBeyondAllLevels - startLevel;
}

// Copies the level's two limits into "times" before the reset, because `ResetTimes` is what sends
// and saves that section. In the master match the level passed in is replaced by the index of the
// stage's level.
void RedPaperConfigModel::SetLevelTimes(int level) {
  if (MasterMatchHelper::isPlayMaster()) level = MasterMatchModel::Instance().GetStageLevelIndex();
  for (const char* key : {"levelOnceTimes", "levelTotalTimes"})
    data["times"].Set(key, GetInt("levelConfig", level, key));
  ResetTimes({"currentLevelProduceTime", "currentLevelPopTimes"});
}

void RedPaperConfigModel::ResetTimes(std::initializer_list<const char*> counters) {
  for (const char* counter : counters) data["times"].Set(counter, 0);
  // The whole "times" section is sent as text, not just the counters that were reset.
  // `OnBindUserFinish` parses the same form back from "config".
  Request("redenvelope_set_config", Json::Object({{"config", data["times"].Dump()}}));
  Save();
}

void RedPaperConfigModel::RequestRedpaperStatus() {
  Request("redenvelope_status", {}, this, [this](const Json& reply) {
    // A reply without "is_end" leaves the stored state alone, so it cannot restart an activity
    // that has ended.
    if (reply.Has("is_end")) SetIsEnd(reply.GetBool("is_end"));
  });
}

void RedPaperConfigModel::RequestRecordData() {
  Request("redenvelope_withdraw_log", {}, this, [this](const Json& reply) {
    const Json records = reply.Find("list");
    // Anything but an array is stored as null, which lets `OnBindUserFinish` ask for the records
    // again.
    data["requestResult"].Set("withdrawRecordList", records.IsArray() ? records.Clone() : Json::Null());
    Save();
  });
}

Json RedPaperConfigModel::PropRedbagFrom() { return User().Server().EnsureArray("propRedbagFrom"); }

void RedPaperConfigModel::PropReduceRedbag() {
  const Json waiting = PropRedbagFrom();
  if (waiting.Size() == 0) return;
  // `waiting` is a handle on the array in the player's document, so the removal is part of what
  // `User().Save()` writes.
  waiting.Remove(0);
  User().Save();
  User().SyncLocalDataToServer();
  SendNotification(NOTICE_PROP_EDBAG_UPDATE_UI);
}

void RedPaperConfigModel::OnPropsChange(const PropChanges& changes) {
  const auto envelopes = changes.find(KvConst::PROP_ID::PROP_REDBAG);
  if (envelopes == changes.end()) return;
  const Json waiting = PropRedbagFrom();
  for (const PropInfo& grant : envelopes->second) {
    // One entry for each piece: a grant of 3 on a queue of 2 adds the same source three times and
    // reports sizes 3, 4 and 5. A count of zero or less adds nothing.
    for (int i = 0; i < grant.count; ++i) {
      const std::string source(PropHelper::SourceName(grant.from));
      waiting.Add(source);
      BIClientLog::BI_COMMON(kItemArrivedEvent, {source, waiting.Size()});
    }
  }
  User().Save();
  User().SyncLocalDataToServer();
  SendNotification(NOTICE_PROP_EDBAG_UPDATE_UI);
}

void RedPaperConfigModel::OnBindUserFinish(bool isNewAccount) {
  if (!WithdrawRecordList()) RequestRecordData();
  RequestRedpaperStatus();
  Save();
  // A new account keeps the local counters. For a known one the server's counters replace "times"
  // as a whole, provided that they parse to an object.
  if (isNewAccount) return;
  Request("redenvelope_get_config", {}, this, [this](const Json& reply) {
    const Json times = Json::TryParse(reply.GetString("config"));
    if (!times.IsObject()) return;
    data.Set("times", times);
    Save();
  });
}

}  // namespace tovik
