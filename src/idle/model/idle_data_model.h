#pragma once

#include <map>
#include <optional>

#include "engine/scene/timer.h"
#include "framework/facade/singleton.h"
#include "idle/model/idle_buff_manager.h"
#include "idle/model/idle_config.h"
#include "idle/model/idle_notices.h"
#include "idle/model/idle_save.h"

namespace tovik {

/// Cuts toward zero, and stops at the ends of the range.
int64_t ToIdleAmount(double value);
int64_t SaturatedSum(int64_t a, int64_t b);

/// The three upgrade levels, each from 1.
struct IdleUpgrades {
  int speed = 1, worker = 1, benefit = 1;
};

/// The one holder of the idle builder's state and rules: its save, configuration, economy and the book-keeping of the
/// site. It is ready on first use, from any scene. Only what says so writes the save.
class IdleDataModel : public IdleSave, public Singleton<IdleDataModel> {
 public:
  /// Bricks in a pile.
  static constexpr int ChunkSize = 144;

  /// The values of `Bricks`, and what `SetParts` is told.
  enum class BrickState { Free, Reserved, Taken };
  enum class PartEvent { Assigned = 1, Placed = 2 };
  /// The values of `PartsState`.
  enum PartState { NotStarted, UnderConstruction, Built };

  IdleDataModel();

  /// Reads the shipped configuration and the save, and prepares the building under construction. Runs once.
  void Init();

  // The save (idle_data_model.cpp). A guest and a linked account each have their own.

  /// Writes through to the disk; the periodic save on the site only starts its write, which keeps it out of the frame.
  void Save(bool waitsForDisk = true);
  /// After logging in or out, takes up that player's save; if there is none, the progress goes along.
  void FollowAccount();
  /// Takes the fields of a stored save; a new day also resets the daily counts.
  void ParsePlayerData(const Json& data);
  /// Zeroes the daily counts and saves.
  void ResetDailyData();

  // The configuration.

  IdleConfig Config;
  std::vector<IdleLevelGroup> GroupConfig;
  /// The buildings of all groups, by id.
  std::map<int, IdleLevelConfig> LevelConfigDict;
  std::vector<IdleSceneConfig> SceneConfig;
  /// The shipped document, and the server's last (none before the first).
  Json localConfigJson, remoteConfigJson;

  /// Applies the keys that the document has; the server's is also saved. Throws, changing nothing, if it is unsound.
  void SetConfig(const Json& document, bool isRemote);
  /// Lay an "idle_config" block over the tuning, and an "idle_levelconfig" over the buildings; null changes nothing.
  void LoadIdleConfig(const Json& block);
  void LoadLevelGroupData(const Json& table);
  /// Null if there is none. The next `SetConfig` ends the record's life.
  const IdleLevelConfig* GetLevelConfig(int levelid) const;
  const IdleSceneConfig* GetSceneConfig(int id) const;

  // The buildings.

  /// Of the building under construction, from 0 to 1.
  float InBuildingProgress = 0;

  /// Makes it the building on show, or the last finished one if it is locked or unknown.
  void PrepareLevel(int levelid);
  void UnlockLevel(int levelid);
  bool IsLevelUnlocked(int levelid) const;
  /// Moves construction on to the next building, if there is one, and saves.
  void FinishLevel(int levelid);
  bool IsLevelFinished(int levelid) const;
  bool hasNextLevel() const;
  /// 1 while a finished building waits for the player to go on.
  float GetInBuildingProgress() const;

  // The visit. For the scene.

  void RegistEvent();
  void UnregistEvent();
  /// Between these two, buffs run and the save is written at intervals.
  void OnStart();
  /// Writes the save every 15 seconds while the building under construction is on show.
  void StartTimer();
  void OnEnd();
  void Update() { IdleBuffManager::Instance().UpdateBuffTime(); }
  void OnShow() {}
  /// The player leaves for the hall.
  void OnHide();
  void ResetOffSceneTime() { leaveIdleSceneTime = kNoLeaveTime; }
  /// The seconds since the player left in this run; hugely negative if that is forgotten.
  double GetOffSceneDuration() const;
  /// The developer panel's; they change nothing.
  void SetDebugData(std::optional<int> /*levelid*/ = {}, std::optional<int> /*parts*/ = {},
                    std::optional<int> /*speed*/ = {}, std::optional<int> /*worker*/ = {},
                    std::optional<int> /*benifit*/ = {}) {}
  void ClearData() {}

  // Currencies and upgrades (idle_economy.cpp).

  void AddCoin(int64_t amount);
  void AddDiamond(int64_t amount);
  /// "999", "1.5K", "12.3M": at most three digits, cut and not rounded.
  static std::string ConvertNumber(int64_t amount);
  /// "42%", cut likewise.
  static std::string ConvertPercent(float progress);

  IdleUpgrades Upgrades() const { return {LvSpeed, LvWorker, LvBenifit}; }
  float GetSpeedOriValue(int level) const;
  float GetSpeedOriValue() const { return GetSpeedOriValue(LvSpeed); }
  int GetWorkerValue(int level) const;
  int GetWorkerValue() const { return GetWorkerValue(LvWorker); }
  int64_t GetBenifitValue(int level) const;
  int64_t GetBenifitValue() const { return GetBenifitValue(LvBenifit); }
  /// Of the next level; more than anybody has past the last.
  int64_t GetSpeedUpgradeCost() const;
  int64_t GetWorkerUpgradeCost() const;
  int64_t GetBenifitUpgradeCost() const;
  /// False, with a toast, when the coins are short.
  bool UpgradeSpeed();
  bool UpgradeWorker();
  bool UpgradeBenifit();

  // Earnings.

  /// The workers' pace and the coins for a brick, both with their buffs.
  float GetSpeedValue(int level) const;
  float GetSpeedValue() const { return GetSpeedValue(LvSpeed); }
  int64_t GetPartCoin() const;
  /// Production per second, on which all rewards are based.
  double GetWorkerProductValue(IdleUpgrades levels) const;
  int64_t GetOffSceneBenifitValue(IdleUpgrades levels, float seconds) const;
  int64_t GetOffSceneBenifitValue() const;
  int64_t GetPassLevelBenifitValue(IdleUpgrades levels) const;
  int64_t GetPassLevelBenifitValue() const { return GetPassLevelBenifitValue(Upgrades()); }
  int64_t GetPassLevelDiamondValue() const { return Config.DiamondPassLevelNum; }
  int64_t GetLeveUpChestBenifitValue(IdleUpgrades levels) const;
  int64_t GetLeveUpChestBenifitValue() const { return GetLeveUpChestBenifitValue(Upgrades()); }

  /// The player may enter; the level just won pays coins; it pays diamonds.
  bool IsIdleOpen() const;
  bool CanGetPassLevelReward() const;
  bool CanGetPassLevelDiamondReward() const;

  // The chest.

  /// Seconds until it is full.
  float LevelUpChestTime = 0;

  void RestartLevelUpChest();
  /// Once a frame.
  void UpdateLevelUpChestTime();
  /// 1 or a little more when it is full.
  float GetLevelUpChestPercent() const { return 1 - LevelUpChestTime / Config.LevelUpInterval; }

  // Exchanges.

  bool CanExchangeDiamond() const { return ExchangeDiamondTimes < Config.DiamondExchangeCount; }
  bool CanExchangeCoin() const { return ExchangeCoinTimes < Config.CoinExchangeCount; }
  bool CanGetSpeedBuff() const { return SpeedBuffTimes < Config.SpeedBuffCount; }
  /// In hall coins.
  int GetDiamondExchangeCost(int64_t diamonds) const;
  /// Pays hall coins for diamonds and saves; does nothing if they are short.
  void ExchangeDiamond(int64_t diamonds, int cost);
  /// In diamonds.
  int64_t GetCoinExchangeCost(int64_t coins) const;
  int64_t GetSpeedBuffCost() const { return Config.SpeedBuffCost; }

  // The site of the building on show (idle_construction.cpp).

  /// The building's id as text, and its name.
  std::string Name, LevelName;
  /// The template may have fewer parts than the record says; then the site holds only those.
  int PartsCount = 1;
  /// Bricks to a part.
  int StagePerPart = 1;
  /// Each brick of the pile, as a `BrickState`.
  std::array<int, ChunkSize> Bricks{};
  /// For each part: the bricks placed, its `PartState`, and the workers on their way with a brick.
  std::vector<int> Parts = std::vector<int>(1), PartsState = Parts, PartsAsigned = Parts;
  /// A new pile is on its way; no brick is handed out.
  bool IsRefilling = false;

  /// Starts the site of that building anew, of which the finished parts stand.
  void ParseLevelData(const IdleLevelConfig& record);
  /// The same with the number of parts that its template has.
  void SetPartsCount(int count);
  /// The topmost free brick. Orders a new pile when the last has been taken.
  std::optional<int> GetNextBrick();
  /// These two return whether there is such a brick or part.
  bool SetBricks(int index, BrickState state);
  /// A placed brick pays, and the last one finishes the building.
  bool SetParts(int index, PartEvent event);
  /// The first part that can take another worker.
  std::optional<int> GetNextParts();
  bool IsComplete() const { return Parts.back() == StagePerPart; }
  /// The last bricks are on their way.
  bool WillComplete() const;
  /// The truck has brought a new pile.
  void onChunkRefilling() { IsRefilling = false; }

 private:
  /// Not a date: the player has not left the site in this run.
  static constexpr int64_t kNoLeaveTime = 253402300799999;

  void ApplyConfig(const Json& document);
  void LoadLocalData();
  int GetInBuidingLevel() const;
  template <class Value, class Event>
  bool Upgrade(int& level, int64_t cost, const std::vector<Value>& values, const Notice<int>& notice,
               std::string_view name, Event event);
  bool NeedsWorker(int part) const { return Parts[part] + PartsAsigned[part] < StagePerPart; }
  void ResetSite();
  void RefreshProgress();

  std::string_view storeKey;
  Timer saveTimer;
  /// In the wall clock's milliseconds.
  int64_t leaveIdleSceneTime = kNoLeaveTime;
  bool isOnSite = false, isConstructing = false;

  /// Where the searches for the next part, upwards, and the next brick, downwards, begin.
  int _partPt = 0, _brickPt = ChunkSize - 1;
};

}  // namespace tovik
