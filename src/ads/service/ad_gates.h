#pragma once

#include <string_view>

#include "ads/ad_types.h"

namespace tovik {

/// Whether a placement (`KvConst::ADBtnPos`) may offer an advertisement now; asked through `VexraController`. A gate
/// only answers, refuses when its configuration is missing, and reports refused interstitials to analytics.
class AdGates {
 public:
  /// Not in a side level, online and switched on; for videos and feeds also past the start level and below the cap.
  bool CheckCanShowAD(std::string_view adPos, AdType type = AdType::Incentive) const;
  /// Switched on and below the cap.
  bool CheckCanShowADInSideLevel(std::string_view adPos, AdType type = AdType::Incentive) const;
  bool CanPlayInfoAd(std::string_view key, bool isSideLevel) const;
  /// Online, switched on, long enough after a rewarded video, and allowed by `InsertAdConfigModel`.
  bool CheckCanShowADForInsert(std::string_view adPos) const;
  bool CheckCanShowBannerAd(std::string_view pos) const;
  bool CheckCanShowOpenScreenAd() const;

  /// The switch of this kind in the present mode of play.
  bool CheckCanShowAdBySwitch(AdType type) const;
  /// Today's count is below the cap. A placement without a cap is refused.
  bool CheckCanShowAdByPlayTimes(std::string_view pos, AdType type = AdType::Incentive) const;
  /// Whether this kind is worth loading ahead.
  bool CheckCanLoadAd(AdType type) const;

 protected:
  /// When a video was last watched to its end, in seconds since 1970.
  double lastRewardPlayTime = 0;
};

}  // namespace tovik
