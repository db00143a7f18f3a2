#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "framework/bus/event_manager.h"

namespace tovik {

/// Turns protocol keys into frames for the socket, and frames from the socket into notices. Features call it through
/// the framework's `Request`.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  /// Nothing happens for an unknown key. Requests carry no ids, so the callbacks that wait for one notice get its
  /// replies in the order in which they were asked for, one each. Each waits without a time limit, and gets the result
  /// whatever its code.
  static void Request(std::string_view key, const Json& params = {}, Callback<const Json&> onReply = {});
  static Json CreateCmd(const Json& row, const Json& params);
  /// Publishes the frame under "cmd" or "cmd_action", then its result under the notice of that name's row.
  static void OnResponse(const Json& frame);

  /// On the notice bus, for replies and pushes.
  template <class Self, class Function>
  static void RegisterListener(std::string_view name, Function callback, const Self& owner, bool isOnce = false) {
    tovik::RegisterListener(name, owner, std::move(callback), isOnce);
  }
  static void RemoveListener(NoticeOwner owner) { tovik::RemoveListener(owner); }

  /// The centre named "NetworkManager", made with the first request. It carries no notices: replies and pushes go
  /// through the bus, as above.
  static NotificationCenter& _notificationCenter();
};

}  // namespace tovik
