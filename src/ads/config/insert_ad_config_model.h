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

  int InsertSpaceSecondByReward() const { return GetInt("InsertSpaceSecondByReward"); }
  /// Whether it plays as the player leaves the success window, rather than before that opens.
  bool InsertPlayAfterSuccess() const { return successConfig.GetBool("InsertPlayAfterSuccess"); }
  int InsertStartLevel(std::string_view placement) const;

  /// Remembers which rule allowed it, for `AfterPlayProcessData`.
  bool CanPlayShowInsertAd(std::string_view placement);
  /// Counts an interstitial that has just started, and saves.
  void AfterPlayProcessData(std::string_view placement);
  /// Counts the start of a main level for the rule by levels, and saves.
  void CountLevelStart();

 private:
  enum class Rule { None, Time, Level };

  const Json& RuleSet(std::string_view placement) const;
  bool Allows(Rule rule, std::string_view placement);
  void FixDataForOldUser() const;
  void GetServeConfig(const Json& result);

  Json successConfig, failConfig;
  Rule lastDue = Rule::None;
};

}  // namespace tovik
