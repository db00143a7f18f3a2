#pragma once

#include <string>

#include "framework/bus/event_manager.h"
#include "framework/facade/singleton.h"

namespace tovik {

namespace TCPEventType {

inline constexpr char TCP_OPENED[] = "tcp_opened";
/// Asks for a new login.
inline constexpr char TCP_RELOAD[] = "tcp_load";
/// Its body is the close code and the reason that the server gave.
inline constexpr char TCP_CLOSE[] = "tcp_close";
/// Its body is the reason, a text.
inline constexpr char TCP_ERROR[] = "tcp_error";
inline constexpr char BIND_USER[] = "bind_user";

}  // namespace TCPEventType

/// The game's one socket to its server. It never reconnects by itself: every failure becomes a notice, and the shell
/// decides whether to log in again. The component only drives the heartbeat.
class TCP final : public MonoSingleton<TCP> {
 public:
  /// On its own object, "tcpManager".
  static Ref<TCP> Instance() { return MonoSingleton::Instance("tcpManager", kOutOfSight); }

  /// Replaces any socket, which goes without a notice.
  static void Connect(const std::string& address);
  /// While enabled, the socket fails 10 s after `Connect`, open or not.
  static void SetTimeOutState(bool enable);
  /// Sends a command. While the socket is down, the last one is held, and a new login is asked for.
  static void SendMsg(const Json& command);
  /// Sends the held command, if any.
  static void CheckUnfinished();
  static void Close();
  static bool IsConnected();

  static void StartCheckTime();
  static void StopCheckTime();
  static void SendHeartBeat();

  /// Listens for one of `TCPEventType`, or for whole frames under their command's name.
  template <class Self, class Function>
  static void registerMessage(std::string_view name, const Self& owner, Function handler) {
    RegisterListener(name, owner, std::move(handler));
  }
  /// Every listener that `owner` has on the bus.
  static void RemoveListener(NoticeOwner owner) { tovik::RemoveListener(owner); }

 private:
  void OnUpdate() override;

  double lastCheckTime = 0;
};

}  // namespace tovik
