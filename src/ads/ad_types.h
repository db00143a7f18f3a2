#pragma once

#include <string_view>

namespace tovik {

/// `Incentive` is a rewarded video and `Insert` an interstitial.
enum class AdType { Incentive, Insert, Banner, NativeFeed, OpenScreen };

/// The numbers go to the native layer.
enum class BannerAdSizeType {
  BannerSizeUndefined,
  BannerStandardSizeGlobal,
  BannerLargerSizeGlobal,
  BannerRectangleSizeGlobal,
  BannerLeaderSizeGlobal,
  BannerStandardSizeCN,
  BannerLargerSizeCN,
};

/// Why an advertisement does not play. The numbers are the bodies of notices, and the names go into analytics.
enum class VexraErrorType {
  None,
  NET_error,
  Init_fail,
  Load_fail,
  PlayError,
  is_side,
  no_need_ad,
  no_model,
  no_model_switch,
  no_model_switch_insert,
  switch_close,
  reward_time,
  low_start_level,
  interstitial_time,
  low_game_count,
  no_config,
  no_config_max,
  no_play_count,
  no_insert_level,
};

/// Records that an interstitial was refused. Refusals of the other kinds are not recorded.
void ReportInterstitialRefusal(VexraErrorType reason, std::string_view detail = "-");

}  // namespace tovik
