/*
 * Owns the player's document: loads it, fills in what an older one lacks, and writes it back.
 * Whatever replaces the document or its server block goes through `Adopt`, so the additions are
 * made before `onServerBlockReplaced` is told. Other methods change the document in place and call
 * `Save`, which requests a write; `Write` then stores the whole document and sends the notice if
 * one was asked for. Guest and signed-in player have separate store keys.
 */
#include "player/document/user_info_model.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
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
  // Chosen anew at each call, so once the account id is set or cleared, the next load or write
  // goes to the other document.
  return Store::GetString(KvConst::KEY_SNS_ID).empty() ? KvConst::KEY_GUEST_INFO : KvConst::KEY_USER_INFO;
}

Json SeedOfServerBlock(const Json& seed) {
  // Both configurations are added before the seed is compared with the player's document, so a
  // document without these members gets them too.
  return seed["server"]
      .Set("jigsaw", ResourceManager::LoadConfig("Configs/JigsawConfig"))
      .Set("hall_task", ResourceManager::LoadConfig("Configs/HallTaskConfig"));
}

}  // namespace

TOVIK_MODEL(UserInfoModel);

UserInfoModel::UserInfoModel() : BaseModel(kName) { Init(); }

void UserInfoModel::Init() {
  Load();
  // This runs again after an account switch, and sets the same listeners up afresh.
  RemoveListener(this);
  Listen(NOTICE_GAME_FINISH, &UserInfoModel::_onGameFinish);
  Listen(ProtocolConfig::NoticeOf("profile_get_game_info"), &UserInfoModel::_onSyncServerData);
  Listen(ProtocolConfig::NoticeOf("profile_lives_gift"), &UserInfoModel::GetLivesList);
  Listen(NOTICE_TODAY_TIME_CHANGE, &UserInfoModel::_onChangeDay);
  Listen(ProtocolConfig::NoticeOf("chat_help_lives_notice"), [] { RequestLatest("profile_lives_gift"); });
  Listen(NOTICE_CONNECTON_CLOSE, [this] { sync.GiveUpPushes(); });
  Listen(ProtocolConfig::NoticeOf("profile_sync"), [this](const Json& reply) { sync.OnPushAnswered(reply); });
}

void UserInfoModel::Load() {
  // Tells damaged text from a first start. Both begin with an empty document, but only the damage
  // is recorded.
  const bool hadText = !Store::GetString(StoreKey()).empty();
  if (const Json stored = LoadStored(StoreKey())) return Adopt(stored);
  if (hadText) Errors::Record(fmt::format("the stored player document under \"{}\" does not parse", StoreKey()));
  Adopt(Json::Object());
  Save();
}

void UserInfoModel::Adopt(const Json& document, bool savesAdditions) {
  data = document;
  // The additions are made even when they are not to be saved.
  if (FixDataForOldPlayer() && savesAdditions) Save();
  onServerBlockReplaced();
}

// `Set` gives back the whole document, so a new server block gets its missing members filled in
// like a loaded one.
void UserInfoModel::AdoptServerBlock(const Json& block) { Adopt(data.Set("server", block)); }

bool UserInfoModel::FixDataForOldPlayer() {
  const Json seed = ResourceManager::LoadConfig("Configs/UserInfo");
  seed.Set("server", SeedOfServerBlock(seed));
  // Not deeper: a prop that the player has never had must not get its starting stock.
  AddMissing(data, seed, 2);
  bool needsSave = false;
  if (const Json oldInbox = Game().Find("lives_list")) {
    // Moves the inbox from the game block to the server block, replacing what the seed has just
    // put there.
    Server().Set("lives_list", oldInbox);
    Game().Remove("lives_list");
    needsSave = true;
  }
  // Each step fills in its members only when the first of them is missing; a block that is there keeps what it lacks.
  for (const Json& step : ResourceManager::LoadConfig("Configs/UserInfoDefaults").Find("steps").Items()) {
    const std::string in = step.GetString("in");
    std::vector<std::string> path;
    for (const std::string_view key : Split(in, ".")) path.emplace_back(key);
    const Json parent = data.FindPath(path);
    const std::vector<Json::Member> members = step["add"].Members();
    if (!parent.IsObject() || members.empty()) continue;
    // The first member stands for the whole step: if it is there in the right form, the step is
    // skipped. A plain value where an object belongs counts as missing.
    const Json first = parent.Find(members.front().key);
    if (first && (first.IsObject() || !members.front().value.IsObject())) continue;
    for (const auto& [key, value] : members) {
      const Json present = parent.Find(key);
      // Copied, so that later changes to the document don't reach the configuration.
      if (!present || (value.IsObject() && !present.IsObject())) parent.Set(key, value.Clone());
    }
    needsSave |= step.GetBool("saves");
  }

  const int skin = GetInt("skin");
  // An index outside the list of skins goes back to the seed's skin.
  if (skin < 0 || skin >= std::ssize(KvConst::Skin)) data.Set("skin", seed["skin"]);
  // Levels count from 1; a missing or lower value is raised to it.
  Server().Set("currentLevel", std::max(currentLevel(), 1));
  return needsSave;
}

void UserInfoModel::ResetData() {
  Store::SetString(KvConst::KEY_USER_INFO, "");
  data.Remove("game");
  data.Remove("server");
  // Members outside the two blocks are kept. The refilled document is not saved here, so the
  // emptied text stays until a later write.
  Adopt(data, false);
}

void UserInfoModel::ReDataToGuest() {
  if (const Json guest = LoadStored(KvConst::KEY_GUEST_INFO)) {
    // The guest document is still under its own key, as signed-in play is written to the other
    // one.
    Adopt(guest);
  } else {
    ResetData();
  }
}

void UserInfoModel::Save(bool isNeedViewChange) {
  frameCount = Clock::Frame();
  // Gathered until the write: a plain `Save` after one that asked for a notice doesn't cancel it.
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
  // The flag is cleared before the notice goes out, so a listener that asks for another notice
  // isn't overlooked.
  if (std::exchange(announceWrite, false)) SendNotification(NOTICE_USER_INFO_CHANGE);
}

int UserInfoModel::AddOtherCount(std::string_view type) {
  const Json counters = Server()["other_count"];
  // An unknown counter is recorded and not created, so a misspelt name can't add a member to the
  // document.
  if (!counters.Has(type)) {
    Errors::Record(fmt::format("the player has no counter \"{}\"", type));
    return 0;
  }
  counters.Set(type, counters.GetInt(type) + 1);
  Save();
  return counters.GetInt(type);
}

void UserInfoModel::SetUpdateRewardStatus(KvConst::UpdateRewardStatus status) {
  const Json reward = Server().Find("update_reward_config");
  if (!reward.IsObject()) return;
  reward.Set("is_receive", status);
  Save();
}

void UserInfoModel::UpdateRewardToServer() {
  const Json params = Json::Object({{"id", GetInt("server", "update_reward_config", "id")}});
  Request("profile_fetch_gift_success", params, this, [this](const Json& reply) {
    // The reward's status is cleared only once the server confirms; after an error code it stays
    // as it was.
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
  // An error or an empty list leaves the inbox alone and writes nothing.
  if (reply.GetInt("code") == 0 && !gifts.empty()) {
    for (const Json& gift : gifts) LiveList().Add(gift.Clone());
    Save();
    BIClientLog::LIVE_COIN_DETAIL("pro_hearts", "ask_lives", gifts.size());
    BIClientLog::ADD_LIVES(LiveList().Size(), gifts.size(), reply["list"].Dump());
  }
  // Sent after a failed or empty reply too, so listeners learn that the request is over.
  SendNotification(NOTICE_GIFT_LIFE_CHANGE);
}

}  // namespace tovik
