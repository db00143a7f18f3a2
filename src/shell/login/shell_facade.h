#pragma once

#include <string>
#include <string_view>

#include "engine/net/transport.h"
#include "engine/render/sprite.h"
#include "engine/scene/timer.h"
#include "framework/facade/unity_facade.h"

namespace tovik {

/// Starts every subsystem, and is the screens' way to the login and the player's account.
class ShellFacade final : public UnityFacade, public Singleton<ShellFacade> {
 public:
  /// Makes the models and connects the services, but logs nobody in. A second call does nothing.
  static void Init();
  static bool IsInit();
  /// Lets the advertising controller hear the native layer's advertising events, with this facade as their owner.
  static void VexraRegister();

  /// Logs in and binds to the server, in the background. With `needTimer`, gives up waiting after 18 s.
  static void Login(bool needTimer);
  /// Logs in with the deadline; `isFirstTime` says that the privacy terms were accepted just now.
  static void Start(bool isFirstTime);
  /// Binds the socket to the logged-in player, naming the game user who played on this device before, if any.
  static void BindUser(int game_userId = 0, std::string_view sessionId = {});
  /// Binds the socket to whoever `authInfo` names; for testers.
  static void SwitchUser(const Json& authInfo);
  /// The login as a web page would answer it: the body is the native layer's answer.
  static void OnLoginSuccess(const HttpResponse& response);

  /// Links the game to an account of one of `KvConst::PlatformType`; windows report how it went.
  static void BindAccount(std::string_view type);
  /// Goes back to the guest. False when it is refused for want of a connection.
  static bool AccountLogout(std::string_view type);
  /// Whether the leaderboard offers its second login provider.
  static bool CheckCanShowWTBtn() { return true; }
  static bool CheckCanShowAppleBtn() { return false; }
  static bool IsPhoneConnect();
  /// Keep what the native layer says of the installed social app and of the phone's system.
  static void OnCheckInstallWT(std::string_view source);
  static void OnCheckPhoneVersion(std::string_view source);

  /// Goes back to the shipped A/B settings when the group's serial is not one that this version knows.
  static void CheckABStrategy();
  /// Asks for the player's A/B group, unless it is known.
  static void SendABStrategy();
  static void UseABStrategy(const Json& reply);
  /// "Skin" + `skin` + "/".
  static std::string SetSkinLocation(std::string_view skin);
  static std::string GetSkinLocation(std::string_view kind = "") { return tovik::GetSkinLocation(kind); }
  static void CheckSetUpData(const Json& result);
  static void onGetServeConfig(const Json& result);

  /// Stores the native layer's play-time answer, and shows the limit if it is due.
  static void updateAntiAddictionInfo(const Json& answer);
  /// Opens the play-time limit window if the last answer calls for it; returns whether it did.
  static bool showAntiAddictionInfo();
  static void InitAntiAddiction() {}
  /// The native layer's last play-time answer; empty unless one came.
  static const Json& antiAddictionData();

  /// Schedules the reminders if the game has gone to the background.
  static void OnAppBackground(bool isPaused);
  static void OnAppQuit();
  /// The reminders two and three days on.
  static void Notificator();
  /// The word, or nothing if the table has none for the key.
  static std::string GetWordString(std::string_view key);
  /// Whether a reminder due in `delaySec` would arrive after 7 in the morning.
  static bool IsDelayTimeQualified(int64_t delaySec);
  /// Asks whether the player's layer should be offered an update.
  static void RequestUpdateWindow();
  /// The icon of the third-party login, once it has come.
  static void DownIconCal(const Sprite& icon);
  static void OnOpenScreenAdPlaySuccess();

  /// The login's state, kept by the login road and by the account link.
  static bool isLogined();
  static bool _isFirstTime();
  static int retryTimes();
  static double lastReloadTime();
  static bool isGetInfoList();
  /// What the next bind reply completes: 0 nothing, 1 a link, 2 a logout.
  static int _bindStatus();

  /// The server has marked this player as a tester.
  static inline bool IsDebug = false;
  /// The account type chosen for the last link or logout.
  static inline std::string loginTypeByClick;
  /// The start-up's deadline.
  static inline Timer _loginTImer;
};

}  // namespace tovik
