#include "idle/model/idle_data_model.h"

#include "engine/storage/store.h"
#include "framework/constants/notices/idle.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "idle/packs/asset_loader.h"
#include "player/storage/stored_model.h"
#include "shell/setup/server_setup.h"

namespace tovik {
namespace {

constexpr float kSaveInterval = 15;

std::string_view CurrentStoreKey() {
  return Store::GetString(KvConst::KEY_SNS_ID).empty() ? "KEY_GUEST_INFO_idle" : "KEY_USER_INFO_idle";
}

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

[[maybe_unused]] const bool kTakesServerSetup = ServerSetup::AddSection("idle_config", [](const Json& section) {
  IdleDataModel::Instance().SetConfig(section, true);
  SendNotification(NOTICE_BUILD_STATE_CHANGE);
});

}  // namespace

IdleDataModel::IdleDataModel() : localConfigJson(AssetLoader::LoadJsonFile("Configs/IdleConfig")) {
  ApplyConfig(localConfigJson);
  LoadLocalData();
  RegisterListener(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, this, &IdleDataModel::FollowAccount);
}

void IdleDataModel::LoadLocalData() {
  storeKey = CurrentStoreKey();
  const Json stored = LoadStored(storeKey);
  IdleSave& save = *this;
  save = stored ? FromJson(stored) : IdleSave{.Coin = Config.InitCoin, .BuffInfo = IdleBuffManager().GetBuffString()};
  if (InBuildingLevel == 0) InBuildingLevel = GetInBuidingLevel();
  if (IsFromEarlierDay(stored)) {
    static_cast<IdleDailyCounts&>(save) = {};
    Save();
  }
  Config.IsOpen |= RemoteOpen;
  InBuildingProgress = 0;
  PrepareLevel(InBuildingLevel);
}

void IdleDataModel::Save(bool waitsForDisk) {
  if (isConstructing) BuffInfo = IdleBuffManager::Instance().GetBuffString();
  FollowAccount();
  SaveStored(storeKey, ToJson(), waitsForDisk);
}

void IdleDataModel::FollowAccount() {
  // The site cannot change hands under its workers; it goes on with the save that it began with.
  if (storeKey == CurrentStoreKey() || isOnSite) return;
  if (!LoadStored(CurrentStoreKey())) {
    storeKey = CurrentStoreKey();
    return;
  }
  SaveStored(storeKey, ToJson());
  ResetOffSceneTime();
  LoadLocalData();
  SendNotification(NOTICE_BUILD_STATE_CHANGE);
}

void IdleDataModel::ApplyConfig(const Json& document) {
  const Json groups = document.Find("idle_levelconfig", "groups"), scenes = document.Find("idle_levelconfig", "scene");
  std::tie(Config, GroupConfig, SceneConfig) =
      std::tuple(Config.With(document.Find("idle_config")), groups ? IdleLevelGroup::ReadAll(groups) : GroupConfig,
                 scenes ? IdleSceneConfig::ReadAll(scenes) : SceneConfig);
}

void IdleDataModel::SetConfig(const Json& document, bool isRemote) {
  FollowAccount();
  ApplyConfig(document);
  if (isRemote) {
    remoteConfigJson = document;
    if (Coin == 0 && PartsUsed == 0) Coin = Config.InitCoin;
    RemoteOpen = Config.IsOpen;
    Save();
  }
  // Workers hold places in the site's lists, so there this waits until a building is next shown.
  if (!isOnSite) PrepareLevel(InBuildingLevel);
}

const IdleLevelConfig* IdleDataModel::GetLevelConfig(int levelid) const {
  for (const IdleLevelGroup& group : GroupConfig) {
    const auto found = std::ranges::find(group.levels, levelid, &IdleLevelConfig::levelid);
    if (found != group.levels.end()) return &*found;
  }
  return nullptr;
}

const IdleSceneConfig* IdleDataModel::GetSceneConfig(int id) const {
  const auto found = std::ranges::find(SceneConfig, id, &IdleSceneConfig::id);
  return found != SceneConfig.end() ? &*found : nullptr;
}

int IdleDataModel::GetInBuidingLevel() const {
  if (FinishedLevel.empty()) return 1;
  const int last = FinishedLevel.back();
  return GetLevelConfig(last) && GetLevelConfig(last + 1) ? last + 1 : last;
}

void IdleDataModel::PrepareLevel(int levelid) {
  const IdleLevelConfig* record = IsLevelUnlocked(levelid) ? GetLevelConfig(levelid) : nullptr;
  for (auto id = FinishedLevel.rbegin(); !record && id != FinishedLevel.rend(); ++id) record = GetLevelConfig(*id);
  if (!record) return;
  Level = record->levelid;
  StagePerPart = record->stagePerPart;
  SetPartsCount(record->partCount);
}

void IdleDataModel::UnlockLevel(int levelid) {
  if (!Holds(UnlockedLevels, levelid)) UnlockedLevels.push_back(levelid);
}

bool IdleDataModel::IsLevelUnlocked(int levelid) const { return levelid == 1 || Holds(UnlockedLevels, levelid); }

void IdleDataModel::FinishLevel(int levelid) {
  if (!IsLevelFinished(levelid)) FinishedLevel.push_back(levelid);
  const bool isLast = !GetLevelConfig(Level + 1);
  if (!isLast) InBuildingLevel = Level + 1;
  PartsUsed = isLast ? PartsCount() : 0;
  RefreshProgress();
  Save();
}

bool IdleDataModel::IsLevelFinished(int levelid) const { return Holds(FinishedLevel, levelid); }

bool IdleDataModel::hasNextLevel() const {
  return GetLevelConfig(Level == InBuildingLevel ? InBuildingLevel + 1 : InBuildingLevel);
}

float IdleDataModel::GetInBuildingProgress() const { return IsLevelUnlocked(InBuildingLevel) ? InBuildingProgress : 1; }

void IdleDataModel::RegistEvent() {
  isOnSite = true;
  RegisterListener(IDLE_CHUNK_CREATED, this, [this] { IsRefilling = false; });
}

void IdleDataModel::UnregistEvent() {
  isOnSite = false;
  RemoveListener(IDLE_CHUNK_CREATED, this);
}

void IdleDataModel::OnStart() {
  isConstructing = true;
  IdleBuffManager::Instance().Init(BuffInfo);
  saveTimer.Cancel();
  saveTimer = Timer::Register(
      {.duration = kSaveInterval, .onComplete = [this] { Save(false); }, .isLooped = true, .usesRealTime = true});
}

void IdleDataModel::OnEnd() {
  saveTimer.Cancel();
  if (Level == InBuildingLevel) {
    Save();
    IdleBuffManager::Instance().ClearBuff();
  }
  isConstructing = false;
}

void IdleDataModel::OnHide() { leaveIdleSceneMs = Clock::WallMs(); }

double IdleDataModel::GetOffSceneDuration() const {
  return leaveIdleSceneMs ? static_cast<double>(Clock::WallMs() - *leaveIdleSceneMs) / 1000 : 0;
}

}  // namespace tovik
