#pragma once

#include <string>
#include <string_view>

#include "player/storage/stored_model.h"

namespace tovik {

/// Where advertisements may be offered and what they pay ("displayConfig", "mainADRewardConfig"), and how many each
/// placement has shown today ("hasPlayTimes"). Seeded from "Configs/ADRewardConfig"; the server's "ad_config" rule
/// replaces the display configuration. Whoever edits the document directly saves it.
class AdsConfigModel final : public StoredModel {
 public:
  static constexpr auto& kName = ModelName::kAdsConfig;

  AdsConfigModel();

  /// Takes the stored document, brought up to date, or else a fresh one; then listens for the day, the hall and the
  /// server's rules.
  void Init();
  void FixDataForOldPlayer();

  /// The placement that a window's name counts as.
  static std::string Resolve(std::string_view placement);

  /// The server's data is not taken this way; this only saves.
  void Parse(const Json&) override { Save(); }

  /// The serial of the server's configuration in force, or the empty text.
  std::string AD_SN() const { return GetString("ad_sn"); }
  /// Not saved by itself.
  void AD_SN(std::string_view sn) { data.Set("ad_sn", sn); }
  int GetAdStartLevel(std::string_view placement) const;
  int PlayTimes(std::string_view placement) const { return GetInt("hasPlayTimes", placement); }
  /// The coins of the daily gift, as text.
  std::string MainDailyGiftCoin();

  // Each of these adds one to today's count and saves.

  /// Also counts the days on which the placement was used, which choose its reward.
  void AddUseTime(std::string_view placement);
  void AddIncentiveUseTime(std::string_view placement);
  void AddInsertUseTime(std::string_view placement) { AddIncentiveUseTime(placement); }
  /// These two count only a placement that already has an entry.
  void AddBannerUseTime(std::string_view placement);
  void AddOpenScreenUseTime() { AddBannerUseTime("OpenScreen"); }
  /// `AddUseTime` or `AddIncentiveUseTime`, whichever that rewarded placement uses.
  void CountWatched(std::string_view placement);

  void ResetHasPlayAdsTimes();
  void SetConfigFromServer();
  void OnChargeConfirm(bool succeeded);
  void OnConfigDataBack(const Json& result);
};

}  // namespace tovik
