#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ads/analytics/hall_events.h"
#include "ads/analytics/idle_events.h"
#include "ads/analytics/level_events.h"
#include "ads/analytics/shell_events.h"

namespace tovik {

/// The analytics log. Every call hands exactly one record of texts to the native layer: the event's own keys, then
/// those that all records share. The named events are rows of the four base classes; see `BIEvent`.
///
///     BIClientLog::LIVE_COIN_DETAIL("coin", "shop", -100);
///     BIClientLog::BI_COMMON(202491104, {"claim", stage, isDouble});
class BIClientLog : public ShellBIEvents, public HallBIEvents, public LevelBIEvents, public IdleBIEvents {
 public:
  /// Any event, with its values as "param_0", "param_1" and so on.
  static void BI_COMMON(int id, const std::vector<BIValue>& values = {});
  static void NO_PARAM_LOG(int id);
  /// Adds the shared keys to `record`, a JSON object of texts, and delivers it.
  static void SendBiLogWithUserInfo(int id, const Json& record);

  /// A named marketing event, for the native layer and the attribution service. It has no shared keys and no number.
  static void SendOperatingLog(std::string_view name, const std::vector<BIValue>& values = {});
  /// These two report the attribution service's device id, also without shared keys.
  static void BINDAFID(std::string_view deviceId);
  static void BINDGAAFID(std::string_view deviceId);

  /// The object {"param_0": …, "param_1": …} of these values.
  static Json Positional(std::span<const BIValue> values);
};

}  // namespace tovik
