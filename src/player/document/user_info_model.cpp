#include "player/document/user_info_model.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/storage/store.h"
#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "player/running/game_running_data.h"
#include "player/running/switch_scene_data.h"
#include "player/storage/stored_model.h"
#include "rules/resources/resource_manager.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

const char* StoreKey() {
  return Store::GetString(KvConst::KEY_SNS_ID).empty() ? KvConst::KEY_GUEST_INFO : KvConst::KEY_USER_INFO;
}

Json SeedOfServerBlock(const Json& seed) {
  return seed["server"]
      .Set("jigsaw", ResourceManager::LoadConfig("Configs/JigsawConfig"))
      .Set("hall_task", ResourceManager::LoadConfig("Configs/HallTaskConfig"));
}

}  // namespace

TOVIK_MODEL(UserInfoModel);

UserInfoModel::UserInfoModel() : BaseModel(kName) {
  Load();
  Listen(NOTICE_GAME_FINISH, &UserInfoModel::OnGameFinish);
  Listen(NOTICE_TODAY_TIME_CHANGE, &UserInfoModel::OnChangeDay);
  Listen(NOTICE_CONNECTON_CLOSE, [this] { sync.GiveUpPushes(); });
  Listen(ProtocolConfig::NoticeOf("profile_get_game_info"), [this](const Json& reply) { sync.OnServerCopy(reply); });
  Listen(ProtocolConfig::NoticeOf("profile_sync"), [this](const Json& reply) { sync.OnPushAnswered(reply); });
  Listen(ProtocolConfig::NoticeOf("profile_lives_gift"), &UserInfoModel::GetLivesList);
  Listen(ProtocolConfig::NoticeOf("chat_help_lives_notice"), [] { Request("profile_lives_gift"); });
}

void UserInfoModel::Load() {
  const Json stored = LoadStored(StoreKey());
  Adopt(stored ? stored : Json::Object());
  Save();
}

void UserInfoModel::Adopt(const Json& document) {
  data = document;
  FixDataForOldPlayer();
  onServerBlockReplaced();
}

void UserInfoModel::AdoptServerBlock(const Json& block) { Adopt(data.Set("server", block)); }

void UserInfoModel::FixDataForOldPlayer() {
  const Json seed = ResourceManager::LoadConfig("Configs/UserInfo");
  seed.Set("server", SeedOfServerBlock(seed));
  // Not deeper: a prop that the player has never had must not get its starting stock.
  AddMissing(data, seed, 2);
  if (const Json oldInbox = Game().Find("lives_list")) Server().Set("lives_list", oldInbox);
  Game().Remove("lives_list");
  AddMissing(data, ResourceManager::LoadConfig("Configs/UserInfoDefaults"), Json::kMaxDepth);
  if (const Json tasks = Server().Find("hall_task"); tasks.IsObject()) {
    AddMissing(tasks, Json::Object({{"start_level", 1}, {"isOpen", false}}));
  }

  const int skin = GetInt("skin");
  if (skin < 0 || skin >= std::ssize(KvConst::Skin)) data.Set("skin", seed["skin"]);
  Server().Set("currentLevel", std::max(currentLevel(), 1));
}

void UserInfoModel::ResetData() {
  Store::SetString(KvConst::KEY_USER_INFO, "");
  data.Remove("game");
  data.Remove("server");
  Adopt(data);
}

void UserInfoModel::ReDataToGuest() {
  if (const Json guest = LoadStored(KvConst::KEY_GUEST_INFO)) {
    Adopt(guest);
  } else {
    ResetData();
  }
}

void UserInfoModel::Save(bool isNeedViewChange) {
  announceWrite |= isNeedViewChange;
  pendingWrite.Request();
}

void UserInfoModel::SaveNow() {
  Save();
  pendingWrite.Flush();
}

void UserInfoModel::Write(bool waitsForDisk) {
  data.Set("temp", 0);
  SaveStored(StoreKey(), data, waitsForDisk);
  if (std::exchange(announceWrite, false)) SendNotification(NOTICE_USER_INFO_CHANGE);
}

int UserInfoModel::AddOtherCount(std::string_view type) {
  const Json counters = Server()["other_count"];
  if (!counters.Has(type)) {
    Errors::Record(fmt::format("the player has no counter \"{}\"", type));
    return 0;
  }
  counters.Set(type, counters.GetInt(type) + 1);
  Save();
  return counters.GetInt(type);
}

void UserInfoModel::SetUpdateRewardStatus(KvConst::UpdateRewardStatus status) {
  Server()["update_reward_config"].Set("is_receive", status);
  Save();
}

void UserInfoModel::UpdateRewardToServer() {
  const Json params = Json::Object({{"id", GetInt("server", "update_reward_config", "id")}});
  Request("profile_fetch_gift_success", params, this, [this](const Json& reply) {
    if (reply.GetInt("code") == 0) SetUpdateRewardStatus(KvConst::UpdateRewardStatus::None);
  });
}

void UserInfoModel::SetRedPaper(std::string_view key, Json value) {
  Server()["red_paper_config"].Set(key, std::move(value));
  Save();
}

void UserInfoModel::OnLoadBackUserData() { GameLoadingScene::ShowHall(SwitchSceneData(false, LoadingType::refresh)); }

void UserInfoModel::GetLivesList(const Json& reply) {
  const std::vector<Json> gifts = reply.Find("list").Items();
  if (reply.GetInt("code") == 0 && !gifts.empty()) {
    for (const Json& gift : gifts) LiveList().Add(gift.Clone());
    Save();
    BIClientLog::LIVE_COIN_DETAIL("pro_hearts", "ask_lives", gifts.size());
    BIClientLog::ADD_LIVES(LiveList().Size(), gifts.size(), reply["list"].Dump());
  }
  SendNotification(NOTICE_GIFT_LIFE_CHANGE);
}

}  // namespace tovik
