#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace tovik {

/// The desktop's stand-in for the phone's native layer: methods called by name, and text messages back. A message
/// always comes on a later frame, never inside the call, and never from outside the process. See docs/platform.md.
class NativeLayer {
 public:
  static constexpr std::string_view kAnswerMessage = "onSDKFunctionResponseBack";
  static constexpr std::string_view kDialogMessage = "onMsgFromAndroid";

  /// Starts the advertising service. `serverAddress` tells the store which server to report a paid order to.
  static void Start(std::function<std::string()> serverAddress);

  /// An unknown method is a recorded error.
  static void Call(std::string_view method, std::initializer_list<Json> arguments = {});
  /// How often a method has been called in this run.
  static int CallCount(std::string_view method);

  static Event<const std::string&>& OnMessage(std::string_view name);
  static void SendMessage(std::string_view name, std::string text);
  /// Sends the answer of that name with these further members; nothing for the empty name.
  static void Answer(std::string_view name, const Json& members = {});
};

}  // namespace tovik
