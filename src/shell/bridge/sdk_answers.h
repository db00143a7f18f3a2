#pragma once

#include <string>

namespace tovik {

/// The analytics events that the bridge records by itself.
struct BiEventTypeCommon {
  static constexpr int BI_LOGIN_START = 99990001;
  static constexpr int BI_LOGIN_SUCCESS = 99990002;
  static constexpr int BI_LOGIN_FAIL = 99990003;
  static constexpr int BI_FK_ACCOUNT_BIND_START = 99990004;
  static constexpr int BI_FK_ACCOUNT_BIND_SUCCESS = 99990005;
  static constexpr int BI_FK_ACCOUNT_BIND_FAIL = 99990006;
  static constexpr int BI_FK_ACCOUNT_BIND_CANCEL = 99990007;
  static constexpr int BI_CHARGE_START = 99990009;
  static constexpr int BI_CHARGE_SUCCESS = 99990010;
  static constexpr int BI_CHARGE_FAIL = 99990011;
};

/// Decodes one answer of the native layer (JSON, URL-encoded, then Base64) and publishes it as an event of
/// `UnitySDKNotificationCenter`. An unreadable or unknown answer is dropped.
void onSDKFunctionResponseBack(const std::string& message);

}  // namespace tovik
