/*
 * Keeps the tournament state in one stored document and copies its "status" to a field, which the
 * queries read; whoever edits "status" must therefore call `ChangeStatus` afterwards. Event lists
 * come in through `Parse`, which merges them and notifies the listeners. Won stages are recorded
 * and sent in `OnGameFinish`, and are cleared once the server replies with code 0.
 */
#include "player/master_match/master_match_model.h"

#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/running/game_running_data.h"
#include "rules/resources/resource_manager.h"
#include "shell/network/protocol_config.h"

namespace tovik {

TOVIK_MODEL(MasterMatchModel);

MasterMatchModel::MasterMatchModel()
    : StoredModel(kName), stageLevels(ResourceManager::LoadConfig("Configs/MasterLevels").GetInts()) {
  Init();
}

void MasterMatchModel::Init() {
  data = LoadStored(kName);
  if (data) {
    InitData();
  } else {
    ResetData();
  }
  Listen(NOTICE_GAME_FINISH, &MasterMatchModel::OnGameFinish);
  Listen(ProtocolConfig::NoticeOf("match_master_submit"), &MasterMatchModel::OnSubmitLevelSuccess);
  Listen(ProtocolConfig::NoticeOf("match_master_check"), &MasterMatchModel::OnMatserCheckVersion);
  Listen(NOTICE_CHANGE_USER, &MasterMatchModel::OnUserChange);
}

void MasterMatchModel::InitData() {
  const MasterMatchStatus before = status;
  ChangeStatus();
  isLevelModelChanged = status != before;
}

void MasterMatchModel::Save() {
  data.Set("temp", 0);
  StoredModel::Save();
}

void MasterMatchModel::ResetData() {
  // A whole new object, so "sn", "isEnter" and won stages still waiting to be sent are dropped as
  // well.
  data = Json::Object({{"stage", 1}, {"levelDatas", Json::Object()}, {"status", 0}});
  InitData();
  Save();
}

void MasterMatchModel::OnMatserCheckVersion(const Json& res) {
  PopupWindow(res.GetInt("code") != 0 ? "ForceUpdateWindow" : "MasterStartWindow");
}

void MasterMatchModel::Parse(const Json& entry) {
  isLevelModelChanged = false;
  // A reset inside `Merge` also sets this flag, through `InitData`; the returned value covers the
  // whole merge and replaces it.
  isLevelModelChanged = Merge(entry);
  if (isLevelModelChanged) SendNotification(NOTICE_CHANGE_LEVEL_MODEL);
  SendNotification(NOTICE_MASTER_DATA_UPDATE);
  Save();
}

bool MasterMatchModel::Merge(const Json& entry) {
  bool changed = false;
  if (!entry || GetString("sn") != entry.GetString("sn")) {
    // Must be read before the reset, which puts the status back to `none`. A player who was at
    // `none` already sees no change.
    changed = status != MasterMatchStatus::none;
    ResetData();
    if (!entry) return changed;
    data.Set("sn", entry.GetString("sn"));
  }
  // The stage is only raised: a local 7 stays when the server says 5, and becomes 9 when it says
  // 9.
  if (GetStage() < entry.GetInt("master_level")) {
    changed = true;
    data.Set("stage", entry.GetInt("master_level"));
  }
  data.Set("status", entry.GetInt("status"));
  data.Set("end_time", entry.Find("end_time")).Set("ranking", entry.GetInt("ranking"));

  const MasterMatchStatus before = status;
  ChangeStatus();
  // Leaving `noJoin` does not count by itself; `SetEnter` has its own notice for a player who
  // accepts the prompt.
  return changed || (status != before && before != MasterMatchStatus::noJoin);
}

void MasterMatchModel::SetEnter() {
  // Makes `GetIsMasterModel` true while the status is still `noJoin`, so stages replace main
  // levels without waiting for the next event list.
  data.Set("isEnter", true);
  Save();
  SendNotification(NOTICE_CHANGE_LEVEL_MODEL);
  SendNotification(NOTICE_MASTER_DATA_UPDATE);
  SendNotification(NOTICE_BACK_TO_HALL, nullptr);
}

int MasterMatchModel::GetShowLevel() const {
  return GetIsMasterModel() ? GetStage() : UserInfoModel::Instance().currentLevel();
}

int MasterMatchModel::GetStageLevelIndex() const {
  if (!GetIsMasterModel()) return UserInfoModel::Instance().currentLevel();
  // Stages start at 1 and go round the list: with 50 entries, stage 50 takes the last and stage 51
  // the first again.
  return stageLevels.empty() ? kLastMainLevel : stageLevels[(GetStage() - 1) % stageLevels.size()];
}

void MasterMatchModel::OnGameFinish(const LastGameData& result) {
  if (!result.winFlag || !GetIsMasterModel() || MonthActivityHelper::IsInSideLevel()) return;
  UserInfoModel& user = UserInfoModel::Instance();
  const Json won = data.Ensure("levelDatas");
  // Filed under the stage just won, so this must precede the raising of the stage below.
  won.Set(GetStage(),
          Json::Object({{"star", result.star}, {"number_of_play", user.GetInt("server", "medalMatch", "playTimes")}}));
  data.Set("stage", GetStage() + 1);
  SubLevelData();
  user.TryAddGoldMedalCount();
  user.AddPlayTimesPerLevel(false);
  Save();
}

void MasterMatchModel::SubLevelData() {
  if (MonthActivityHelper::IsInSideLevel()) return;
  Request("match_master_submit", Json::Object({{"levels", data.Ensure("levelDatas")}}));
}

void MasterMatchModel::OnSubmitLevelSuccess(const Json& reply) {
  if (reply.GetInt("code") != 0) return;
  data.Set("levelDatas", Json::Object());
  Save();
}

void MasterMatchModel::OnUserChange() {
  ResetData();
  SendNotification(NOTICE_CHANGE_LEVEL_MODEL);
  SendNotification(NOTICE_MASTER_DATA_UPDATE);
}

}  // namespace tovik
