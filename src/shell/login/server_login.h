#pragma once

#include <optional>
#include <string_view>

#include "engine/net/transport.h"
#include "engine/scene/timer.h"
#include "framework/bus/event_manager.h"
#include "framework/facade/singleton.h"

namespace tovik {

/// The road to the server: native login, hello, socket, binding. Success and every failure alike end in
/// NOTICE_GOTO_HALLSCENE_FROM_LOGIN, so the game goes on offline with the local save. A request made while the socket
/// is down starts the road again.
class ServerLogin final : public NoticeListener, public Singleton<ServerLogin> {
 public:
  void Init();

  void Login();
  /// Stops waiting after 18 s, unless a scene switch comes first.
  Timer StartDeadline();
  /// The native layer's answer to a login, as text.
  void OnLoginAnswer(const std::string& answer);
  bool IsLogined() const { return isLogined; }
  /// The road has ended in a binding or in a failure.
  void EndLogin(bool bound);

  /// Takes the user of a native answer as the one who is logged in.
  static void AdoptIdentity(const Json& answer);
  /// The earlier user is named when an account is linked.
  static void BindUser(int oldUserId = 0, std::string_view oldSessionId = {});
  /// Binds the socket to whoever `authInfo` names; for testers.
  static void SwitchUser(const Json& authInfo);

  /// The login scene waits for the A/B group, which decides the look of the first screens.
  bool isFirstTime = false;

 private:
  friend class ShellFacade;

  void OnLoginSuccess(const Json& answer);
  void OnHelloSuccess(const HttpResponse& response);
  void OnBindUser(const Json& frame);
  void OnTcpReload();

  bool isLogined = false;
  bool isGetInfoList = false;
  int retryTimes = -1;
  double lastReloadTime = 0;
  /// While a login is on its way to a binding or a failure.
  std::optional<double> loginStart;
  /// The current socket has been bound.
  bool isBound = false;
};

}  // namespace tovik
