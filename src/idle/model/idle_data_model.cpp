/*
 * Keeps the idle builder's save, configuration and choice of building in step with the current
 * account. Init applies the shipped tuning, loads the save and then prepares the site, since each
 * step reads what the one before it set. During a visit isOnSite holds back account switches and
 * site rebuilds, while isConstructing tells whether the buff manager's state belongs in the save.
 * Level is the building on show and InBuildingLevel the one being built; they part when a building
 * with a successor is finished, and saving depends on whether they match.
 */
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
  // Both results are literals, so storeKey can hold the view for as long as it likes.
  return Store::GetString(KvConst::KEY_SNS_ID).empty() ? "KEY_GUEST_INFO_idle" : "KEY_USER_INFO_idle";
}

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

// The initializer registers the handler at program start; the model itself is first touched when
// the handler runs.
[[maybe_unused]] const bool kTakesServerSetup = ServerSetup::AddSection("idle_config", [](const Json& section) {
  IdleDataModel::Instance().SetConfig(section, true);
  SendNotification(NOTICE_BUILD_STATE_CHANGE);
});

}  // namespace

IdleDataModel::IdleDataModel() {
  Init();
  // Registered after Init, because FollowAccount compares against the storeKey that loading sets.
  RegisterListener(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, this, &IdleDataModel::FollowAccount);
}

void IdleDataModel::Init() {
  Config = {};
  localConfigJson = AssetLoader::Instance().LoadJsonFile("Configs/IdleConfig");
  // A new save takes its coins from the shipped document, and a save's building in progress comes from its buildings.
  ApplyConfig(localConfigJson);
  LoadLocalData();
  SetConfig(localConfigJson, false);
  // Must follow SetConfig, which may have written the shipped is_open over the flag. RemoteOpen
  // comes from the save, so a game opened by the server stays open on the next start.
  if (RemoteOpen) Config.IsOpen = true;
  ResetOffSceneTime();
}

void IdleDataModel::LoadLocalData() {
  // Set before anything is saved: Save calls FollowAccount, which returns at once when the key is
  // current and so does not load again.
  storeKey = CurrentStoreKey();
  if (const Json stored = LoadStored(storeKey)) return ParsePlayerData(stored);
  // Only the save's part of the object is replaced; configuration and site stay. A new manager
  // supplies a text in which no buff runs, without touching the shared one.
  static_cast<IdleSave&>(*this) = {.Coin = Config.InitCoin, .BuffInfo = IdleBuffManager().GetBuffString()};
  Save();
}

void IdleDataModel::ParsePlayerData(const Json& data) {
  // A save without the keys that came later than the others keeps what the model holds of them.
  static_cast<IdleSave&>(*this) = FromJson(data, *this);
  if (!data.Find("InBuildingLevel") || InBuildingLevel == 0) InBuildingLevel = GetInBuidingLevel();
  if (IsFromEarlierDay(data)) ResetDailyData();
}

void IdleDataModel::ResetDailyData() {
  // The cast limits the reset to the daily counts and spares the rest of the save.
  static_cast<IdleDailyCounts&>(*this) = {};
  Save();
}

void IdleDataModel::Save(bool waitsForDisk) {
  // Outside construction the manager's buffs are not those of this save, so the stored text is
  // kept.
  if (isConstructing) BuffInfo = IdleBuffManager::Instance().GetBuffString();
  FollowAccount();
  SaveStored(storeKey, ToJson(), waitsForDisk);
}

void IdleDataModel::FollowAccount() {
  // The site cannot change hands under its workers; it goes on with the save that it began with.
  if (storeKey == CurrentStoreKey() || isOnSite) return;
  if (!LoadStored(CurrentStoreKey())) {
    // Only the key changes here; the progress reaches the new account's store with the next write.
    storeKey = CurrentStoreKey();
    return;
  }
  // The old account's progress is written under its own key before LoadLocalData overwrites it in
  // memory.
  SaveStored(storeKey, ToJson());
  ResetOffSceneTime();
  LoadLocalData();
  Config.IsOpen |= RemoteOpen;
  InBuildingProgress = 0;
  PrepareLevel(InBuildingLevel);
  SendNotification(NOTICE_BUILD_STATE_CHANGE);
}

void IdleDataModel::ApplyConfig(const Json& document) {
  // A refusal of either part leaves both as they were.
  const IdleConfig before = Config;
  LoadIdleConfig(document.Find("idle_config"));
  // With throws before Config is assigned, so only a refusal of the buildings needs undoing.
  try {
    LoadLevelGroupData(document.Find("idle_levelconfig"));
  } catch (...) {
    Config = before;
    throw;
  }
}

void IdleDataModel::LoadIdleConfig(const Json& block) {
  if (block) Config = Config.With(block);
}

void IdleDataModel::LoadLevelGroupData(const Json& table) {
  if (!table) return;
  // Without groups the buildings stay as they are, so that there is always one to show.
  const Json groups = table.Find("groups"), scenes = table.Find("scene");
  // Both new values are complete before either member is assigned, so a throw while reading the
  // scenes leaves the groups untouched as well.
  std::tie(GroupConfig, SceneConfig) = std::tuple(groups ? IdleLevelGroup::ReadAll(groups) : GroupConfig,
                                                  scenes ? IdleSceneConfig::ReadAll(scenes) : SceneConfig);
  LevelConfigDict.clear();
  for (const IdleLevelGroup& group : GroupConfig) {
    for (const IdleLevelConfig& level : group.levels) LevelConfigDict.emplace(level.levelid, level);
  }
}

void IdleDataModel::SetConfig(const Json& document, bool isRemote) {
  // Comes first, so that coins and flags set below go to the save of the account now in use.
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
  const auto found = LevelConfigDict.find(levelid);
  return found != LevelConfigDict.end() ? &found->second : nullptr;
}

const IdleSceneConfig* IdleDataModel::GetSceneConfig(int id) const {
  const auto found = std::ranges::find(SceneConfig, id, &IdleSceneConfig::id);
  return found != SceneConfig.end() ? &*found : nullptr;
}

// With buildings 1 to 5, finished 1, 2 and 3 give 4; if 3 is the last building, the result stays
// 3. The empty list is handled first because it has no maximum.
int IdleDataModel::GetInBuidingLevel() const {
  if (FinishedLevel.empty()) return 1;
  const int last = std::ranges::max(FinishedLevel);
  return GetLevelConfig(last + 1) ? last + 1 : last;
}

void IdleDataModel::PrepareLevel(int levelid) {
  const IdleLevelConfig* record = IsLevelUnlocked(levelid) ? GetLevelConfig(levelid) : nullptr;
  // Falls back to the most recently finished building that still has a record: asking for a locked
  // 4 after finishing 1, 2 and 3 shows 3. If none is found, the site stays as it is.
  for (auto id = FinishedLevel.rbegin(); !record && id != FinishedLevel.rend(); ++id) record = GetLevelConfig(*id);
  if (!record) return;
  // Set before the site is reset, since ResetSite compares it with InBuildingLevel to decide how
  // many parts stand.
  Level = record->levelid;
  ParseLevelData(*record);
}

void IdleDataModel::UnlockLevel(int levelid) {
  if (!Holds(UnlockedLevels, levelid)) UnlockedLevels.push_back(levelid);
}

bool IdleDataModel::IsLevelUnlocked(int levelid) const { return levelid == 1 || Holds(UnlockedLevels, levelid); }

void IdleDataModel::FinishLevel(int levelid) {
  FinishedLevel.push_back(levelid);
  const bool isLast = !GetLevelConfig(Level + 1);
  if (!isLast) InBuildingLevel = Level + 1;
  // The next building starts from nothing, while the last one stays full because InBuildingLevel
  // does not move on.
  PartsUsed = isLast ? PartsCount : 0;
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
  RegisterListener(IDLE_CHUNK_CREATED, this, &IdleDataModel::onChunkRefilling);
}

void IdleDataModel::UnregistEvent() {
  isOnSite = false;
  RemoveListener(IDLE_CHUNK_CREATED, this);
}

void IdleDataModel::OnStart() {
  // May point at a finished part, which GetNextParts passes over.
  _partPt = PartsUsed != 0 ? PartsUsed - 1 : 0;
  _brickPt = ChunkSize - 1;
  IsRefilling = false;
  if (Level == InBuildingLevel) {
    isConstructing = true;
    // The saved seconds start again from now, so time away does not use up a buff: one left with
    // 40 seconds has 40 on return.
    IdleBuffManager::Instance().Init(BuffInfo);
    InBuildingProgress = static_cast<float>(PartsUsed) / static_cast<float>(PartsCount);
  } else {
    InBuildingProgress = 0;
  }
  StartTimer();
}

void IdleDataModel::StartTimer() {
  // Cancelling first keeps a second call from leaving two timers running.
  saveTimer.Cancel();
  saveTimer = Timer::Register({.duration = kSaveInterval,
                               .onComplete =
                                   [this] {
                                     // Tested at each tick, because finishing a building moves
                                     // InBuildingLevel while the timer runs on.
                                     if (Level == InBuildingLevel) Save(false);
                                   },
                               .isLooped = true,
                               .usesRealTime = true});
}

void IdleDataModel::OnEnd() {
  saveTimer.Cancel();
  saveTimer = {};
  if (Level == InBuildingLevel) {
    // Only running construction has buffs of its own; otherwise those of the save stay.
    if (isConstructing) BuffInfo = IdleBuffManager::Instance().GetBuffString();
    // Must be cleared before Save, which would otherwise replace the text just taken with that of
    // the emptied manager.
    isConstructing = false;
    IdleBuffManager::Instance().ClearBuff();
    Save();
  }
  isConstructing = false;
}

void IdleDataModel::OnHide() { leaveIdleSceneTime = Clock::WallMs(); }

double IdleDataModel::GetOffSceneDuration() const {
  return static_cast<double>(Clock::WallMs() - leaveIdleSceneTime) / 1000;
}

}  // namespace tovik
