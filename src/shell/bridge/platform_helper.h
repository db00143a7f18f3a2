#pragma once

#include <string>

#include "platform/native_layer.h"

namespace tovik {

/// The calls that go to the application's own native helper.
class PlatformHelper {
 public:
  /// Shows the privacy terms. Acceptance comes as "login" on `OnMsgFromAndroid`.
  static void ShowPolicyAlert() { NativeLayer::Call("showPolicyAlert"); }
  static Event<const std::string&>& OnMsgFromAndroid() { return NativeLayer::OnMessage(NativeLayer::kDialogMessage); }

  /// A desktop has neither identifier.
  static std::string GetIMEI() { return {}; }
  static std::string GetAndroidId() { return {}; }
  /// Asks the player to allow notifications.
  static void CheckNotificationAuth() { NativeLayer::Call("showNotificationAlert"); }
};

}  // namespace tovik
