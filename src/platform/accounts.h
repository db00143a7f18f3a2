#pragma once

#include "engine/core/json.h"

namespace tovik {

/// The native layer's part in who is playing. Each data folder has one guest and one account to link, whose ids never
/// change: to the game another id is another player. The commands are those of "callSDKFunction".
class Accounts {
 public:
  /// The setting "guest_id", else the id that was made at the first start.
  static int GuestId();
  static int LinkedId() { return GuestId() + 1; }

  static void AskForPrivacyTerms();
  static void LogIn(const Json& command);
  static void LogInByToken(const Json& command);
  static void Link(const Json& command);
  /// Looks at neither name nor number.
  static void CheckRealName();
  static void TellDeviceIds();
};

}  // namespace tovik
