#pragma once

#include <string>

#include "platform/native_layer.h"

namespace tovik {

/// The calls that go to the application's own native helper, which is made once, on first use.
class PlatformHelper {
 public:
  /// Shows the privacy terms. Acceptance comes as "login" on `OnMsgFromAndroid`.
  static void ShowPolicyAlert() { Helper().CallStatic("showPolicyAlert"); }
  static Event<const std::string&>& OnMsgFromAndroid() { return NativeLayer::OnMessage(NativeLayer::kDialogMessage); }

  static std::string GetIMEI() { return Helper().CallStaticText("getIMEI"); }
  static std::string GetAndroidId() { return Helper().CallStaticText("getAndroidId"); }
  /// Asks the player to allow notifications.
  static void CheckNotificationAuth() { Helper().CallStatic("showNotificationAlert"); }

 private:
  static const NativeObject& Helper() {
    static const NativeObject helper = NativeObject::FindClass(AndroidSDKClass::kHelperClass);
    return helper;
  }
};

}  // namespace tovik
