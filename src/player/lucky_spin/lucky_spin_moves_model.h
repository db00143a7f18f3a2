#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/constants/reward_codes.h"
#include "player/lucky_spin/spin_level_config.h"
#include "player/props/prop_info.h"
#include "player/storage/stored_model.h"

namespace tovik {

/// The wheel that a player who is out of moves may spin, for an advertisement or for coins: when it is offered, what is
/// on it and where it stops. `continues` is how often the present attempt has been continued.
class LuckySpinMovesModel final : public StoredModel {
 public:
  using Kind = KvConst::LuckySpinType;

  static constexpr std::string_view kName = ModelName::kLuckySpinMoves;
  static constexpr int kSlots = 8;
  static LuckySpinMovesModel& Instance() { return GetModel<LuckySpinMovesModel>(); }
  /// "none", "ad" or "coin".
  static const char* NameOf(Kind kind);

  /// Where each kind's table of levels, and of guaranteed rewards, is kept in the store.
  static const std::map<Kind, std::string_view> config_key, reward_key;

  LuckySpinMovesModel();

  /// The wheel is on, under its caps, and can be filled. The caller also compares its continues with `SpinCount`.
  bool CheckCanShowBtnByTimes(Kind kind) const;
  /// Both keep their first answer for the whole run.
  int SpinCount();
  int CoinCost();

  /// A new draw of the prizes, moves and others in turn. The first is the one that the spin wins.
  std::vector<PropInfo> GetRewardList(Kind kind, int continues) const;
  /// What comes with the spin whatever it wins.
  std::vector<PropInfo> GetDefaultReward(Kind kind, int continues);
  /// Adds that to `defaultRewardDic`.
  void AddDefaultReward(Kind kind, int continues);
  /// The counts of the last `GetDefaultReward`, for analytics.
  const std::string& BIRewardLog() const { return rewardLog; }
  void AddUseTimes(Kind kind);

  /// That wheel has been spun in this attempt without giving moves. The level's windows set and clear them.
  bool hasShowAd = false, hasShowCoin = false;
  /// By prop id: what the spins of this attempt have guaranteed and the level has not yet taken.
  std::map<int, int> defaultRewardDic;

 private:
  std::vector<PropInfo> GetOtherRewardList(Kind kind, int count) const;
  std::vector<int> PrizeWeights(Kind kind) const;
  const SpinLevelConfig& Tuning(Kind kind) const { return levelConfigDic.at(kind); }
  Json Counters(Kind kind) const { return data.Ensure("user_data", NameOf(kind)); }
  void ResetCounter(std::string_view counter);
  void OnGameInitFinish();
  /// Loads the tunings of the player's level when that level has changed.
  void CheckAndUpdateLevelConfig();
  void UpdateLevelConfig(Kind kind, int level);
  void OnLayerDataBack(const Json& config);
  /// Downloads the server's table of levels, or of guaranteed rewards, when its version is not the stored one.
  void CheckAndDownLevelConfig(Kind kind);
  void CheckAndDownRewardConfig(Kind kind);
  /// A new day: the day's spins begin again.
  void OnChangeDay();
  /// A won level: the spins of a level begin again.
  void OnGameWin();

  std::map<Kind, SpinLevelConfig> levelConfigDic = {
      {Kind::none, {}}, {Kind::ad, {.type = Kind::ad}}, {Kind::coin, {.type = Kind::coin}}};
  std::optional<int> _spinCount, _coinCost;
  std::string rewardLog = "0000";
};

}  // namespace tovik
