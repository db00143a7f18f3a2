/*
 * Stores the running events as one object keyed by event type and keeps it in step with the
 * server's list. `Parse` merges the entries, drops the events that are gone, hands the master
 * match its entry and then saves with a notice. Which round the player has seen is kept apart, in
 * the player's document, so it outlives `Clear`. Finished levels are counted in the server block
 * of that document, not in the events.
 */
#include "player/activity_info/activity_info_model.h"

#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "player/activity_info/crown_helper.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/master_match/master_match_model.h"
#include "player/running/game_running_data.h"

namespace tovik {
namespace {

namespace ActivityKey = KvConst::ActivityKey;

/// Holds the "sn2" of the event's round that the player has seen last.
Json SeenRecord(std::string_view type) {
  return UserInfoModel::Instance().Game().Ensure(fmt::format("client_{}", type));
}

// A hunt that already has a score takes no more wins. The count stops at the target: with a target
// of 5, a win at 5 leaves 5. The target is copied after a loss too.
void CountForHunt(const Json& event, const Json& progress, bool won) {
  if (!event || progress.GetInt("currentStatus", "score") > 0) return;
  const int target = event.GetInt("prop_target");
  if (won) progress.Set("huntCount", std::min(progress.GetInt("huntCount") + 1, target));
  progress.Set("target", target);
}

void CountForChallenge(const Json& event, const Json& progress, const LastGameData& result) {
  if (event.GetInt("status") != 1 || !result.winFlag || result.dailyCollectNum <= 0) return;
  progress.Set("hasCollectNum", progress.GetInt("hasCollectNum") + result.dailyCollectNum);
}

}  // namespace

TOVIK_MODEL(ActivityInfoModel);

ActivityInfoModel::ActivityInfoModel() : StoredModel(kName) { Init(); }

void ActivityInfoModel::Init() {
  data = LoadStored(kName);
  if (!data) {
    data = Json::Object();
    Save();
  }
  Listen(NOTICE_GAME_FINISH, &ActivityInfoModel::OnGameFinish);
  Listen(NOTICE_CHANGE_USER, [this] {
    // The old account's events go before the request, so they don't show while the answer is
    // awaited.
    Clear();
    ReqNewEvent();
  });
}

void ActivityInfoModel::Save(bool isNeedViewChange) {
  data.Set("temp", 0);
  StoredModel::Save();
  if (isNeedViewChange) SendNotification(NOTICE_ACTIVITY_INFO_CHANGE);
}

void ActivityInfoModel::Clear() {
  data = Json::Object();
  Save(true);
}

void ActivityInfoModel::ReqNewEvent() {
  const bool pastLastLevel = UserInfoModel::Instance().currentLevel() > MasterMatchModel::kLastMainLevel;
  Request("profile_events", Json::Object({{"game_over", pastLastLevel}}));
}

void ActivityInfoModel::Parse(const Json& eventList) {
  // Anything but a list leaves the stored events alone, while an empty list removes them all.
  if (!eventList.IsArray()) return;
  std::set<std::string> running;
  for (const Json& entry : eventList.Items()) {
    // An entry without a type is kept under the empty one, as the server sent it.
    const std::string type = entry.GetString("type");
    running.insert(type);
    MergeEntry(type, entry.Clone());
  }
  for (const std::string& type : data.Keys()) {
    if (!running.contains(type)) data.Remove(type);
  }
  // Read after the clean-up, so an ended master match is passed on as none.
  MasterMatchModel::Instance().Parse(GetData(ActivityKey::masterMatch));
  Save(true);
}

void ActivityInfoModel::MergeEntry(const std::string& type, const Json& entry) {
  const Json known = GetData(type);
  // The order of the cases matters. A stored daily reward with status 1 keeps its entry and is
  // only checked for a new draw. Another event with the same "sn" is merged, which keeps what the
  // client has added; a different "sn" starts from the server's entry alone.
  if (type == ActivityKey::dailyReward && known.GetInt("status") == 1) {
    CheckDaily(type);
  } else if (known.IsObject() && known.GetString("sn") == entry.GetString("sn")) {
    known.Merge(entry);
  } else {
    data.Set(type, entry);
  }
}

void ActivityInfoModel::CheckDaily(std::string_view type) const {
  const Json event = GetData(type);
  const Json prize = event.Find("prize_list", 0);
  // The record's "sn" holds an "sn2", as `CompareServerDataSn` writes it, hence the unequal names.
  if (SeenRecord(type).GetString("sn") == event.GetString("sn2")) return;
  event.Set("canDraw", true);
  // Without a prize the window is not shown: it needs both.
  if (prize) {
    event.Set("reward", prize.Clone());
  } else {
    event.Remove("reward");
  }
}

void ActivityInfoModel::CompareServerDataSn(std::string_view type, std::string_view snKey) {
  const Json event = GetData(type);
  if (!event) return;
  // The server is told the member that the caller names, but the record below takes "sn2" whatever
  // `snKey` is.
  Request("event_open", Json::Object({{"type", event.GetString("type")}, {"sn", event.GetString(snKey)}}));
  SeenRecord(type).Set("sn", event.GetString("sn2"));
  UserInfoModel::Instance().SyncLocalDataToServer();
  UserInfoModel::Instance().Save();
}

void ActivityInfoModel::OnGameFinish(const LastGameData& result) {
  if (MonthActivityHelper::IsInSideLevel()) return;
  const Json progress = UserInfoModel::Instance().Server();
  CountForHunt(GetData(ActivityKey::treasureHunt), progress["hallHuntData"], result.winFlag);
  CountForChallenge(GetData(ActivityKey::dailyCollect), progress["dailyCollectData"], result);
  // Relies on the current level, so the player's document must have taken the win before this
  // runs.
  CrownHelper::CountResult(result.winFlag);
}

}  // namespace tovik
