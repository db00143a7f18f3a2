#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "platform/analytics_sink.h"

namespace tovik {

/// The install-attribution service. Its events join the local analytics file; it knows no device and keeps no key.
class Attribution {
 public:
  /// Given the application's package id and developer key (`AndroidSDKClass`), and the device's two ids.
  static void Init([[maybe_unused]] std::string_view uniqueId, [[maybe_unused]] std::string_view developerKey,
                   [[maybe_unused]] std::string_view imei, [[maybe_unused]] std::string_view androidId) {}
  static std::string DeviceId() { return {}; }

  static void TrackEvent(std::string_view name, const Json& values) {
    AnalyticsSink::Add("attribution", name, values.Dump());
  }
  static void SetCustomerUserId(std::string_view id) { TrackEvent("customer_user_id", Json::Object({{"id", id}})); }
};

}  // namespace tovik
