#pragma once

#include <cstdint>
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
  /// Sets `prefix` followed by each id to its count, in the map's order. Nothing happens without a record or a map.
  static void AddExtraDicInfo(const Json& record, std::string_view prefix, const Json& counts);
  /// Sets `key` to the numbers joined by ",", unless there is no list or no key.
  static void AddExtraListInfo(const Json& record, std::string_view key, const std::vector<int>* numbers);

  /// The number of the last record built in this run; 4294967294 is followed by 0.
  static inline uint32_t BI_LOG_COUNTER = 0;

 private:
  /// The values of the operating event being sent.
  static inline Json TempDict = Json::Object();
};

/// The analytics classes also go by the names of their package.
namespace Script::BI {
using ::tovik::BIClientLog;
}  // namespace Script::BI

}  // namespace tovik
