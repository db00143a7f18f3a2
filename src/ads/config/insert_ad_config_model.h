#pragma once

#include <string_view>

#include "player/storage/stored_model.h"

namespace tovik {

/// When an interstitial may follow a level: "MainSuccesInsert" after a win, any other placement after a loss. Each has
/// a rule by levels and one by time, whose caps last for the life of the save. Seeded from "Configs/InsertAdsConfig"
/// and replaced by the server's "insertADConfig" rule. None is allowed until the server has sent some rule in this run.
class InsertAdConfigModel final : public StoredModel {
 public:
  static constexpr auto& kName = ModelName::kInsertAdConfig;

  InsertAdConfigModel();
  static InsertAdConfigModel& Instance() { return GetModel<InsertAdConfigModel>(); }

  /// Takes the stored rules, brought up to date, or else the shipped ones; they are in force only after `SetData`.
  void Init();
  void FixDataForOldUser() const;
  /// Asks the server for this player's rules.
  void RequestProfileRule() const;
  /// Takes the rules of any "profile_rule" reply that carries them, and puts the stored rules in force.
  void GetServeConfig(const Json& result);
  void SetData();

  int InsertSpaceSecondByReward() const { return GetInt("InsertSpaceSecondByReward"); }
  /// Whether it plays as the player leaves the success window, rather than before that opens.
  bool InsertPlayAfterSuccess() const { return _successConfig.GetBool("InsertPlayAfterSuccess"); }
  int InsertStartLevel(std::string_view placement) const;

  /// Remembers which rule allowed it, for `AfterPlayProcessData`.
  bool CanPlayShowInsertAd(std::string_view placement);
  /// Whether the level concerned is not one of the rule's excluded levels.
  bool CheckCurrentLevelCanShowInsert(const Json& rule, std::string_view placement) const;
  /// The rule by levels: enough levels started since the last interstitial it allowed, and below its cap.
  bool CheckLevelCanShow(const Json& rule);
  /// The rule by time: long enough since the last interstitial it allowed, and below its cap.
  bool CheckTimeCanShow(const Json& rule);
  /// Whether the rule last found due has allowed fewer than its "max_times".
  bool CheckInsertMaxTimes(const Json& rule) const;
  /// Counts an interstitial that has just started, and saves.
  void AfterPlayProcessData(std::string_view placement);
  /// Counts the start of a main level for the rule by levels, and saves.
  void CountLevelStart();

 private:
  /// The rule that a check last found due: by levels or by time.
  static constexpr int kByLevel = 2, kByTime = 1;

  /// The rule sets after a win and after a loss, as of the last `SetData`; null before it.
  Json _successConfig, _failConfig;
  int num = 0;
  /// The rule set and the counters of the check in progress.
  Json adConfig, maxTimes;
};

}  // namespace tovik
