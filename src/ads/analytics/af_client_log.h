#pragma once

namespace tovik {

/// The few events that the install-attribution service needs to credit installs and revenue to campaigns.
class AFClientLog {
 public:
  static void AF_PURCHASE(float revenue);
  static void AF_LOGIN(int uid);
  /// Also makes `uid` the service's customer id.
  static void AF_REGISTRATION(int uid);
  /// Also sends the milestone of the level's range, however often it has been sent before.
  static void AF_LEVEL_ACHIEVED(int level);
};

namespace Script::BI {
using ::tovik::AFClientLog;
}  // namespace Script::BI

}  // namespace tovik
