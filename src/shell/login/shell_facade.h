#pragma once

#include <string>
#include <string_view>

#include "framework/facade/unity_facade.h"

namespace tovik {

/// Starts every subsystem, and is the screens' way to the login and the player's account.
class ShellFacade final : public UnityFacade, public Singleton<ShellFacade> {
 public:
  /// Makes the models and connects the services, but logs nobody in. A second call does nothing.
  static void Init();
  static bool IsInit();

  /// Logs in and binds to the server, in the background. With `needTimer`, gives up waiting after 18 s.
  static void Login(bool needTimer);
  /// Links the game to an account of one of `KvConst::PlatformType`; windows report how it went.
  static void BindAccount(std::string_view type);
  /// Goes back to the guest. False when it is refused for want of a connection.
  static bool AccountLogout(std::string_view type);
  /// Asks for the player's A/B group, unless it is known.
  static void SendABStrategy();
  /// Whether the leaderboard offers its second login provider.
  static bool CheckCanShowWTBtn() { return true; }

  /// The server has marked this player as a tester.
  static inline bool IsDebug = false;
  /// The account type chosen for the last link or logout.
  static inline std::string loginTypeByClick;
};

}  // namespace tovik
