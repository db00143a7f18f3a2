#pragma once

#include <optional>
#include <string_view>

#include "framework/bus/event_manager.h"
#include "framework/facade/singleton.h"
#include "shell/account/credentials.h"

namespace tovik {

/// Links the guest to a platform account, and logs out again. Each begins under the waiting overlay and always ends,
/// with the new player's hall or with the failure face.
class AccountSwitch final : public NoticeListener, public Singleton<AccountSwitch> {
 public:
  void Init();

  void BindAccount(std::string_view type);
  /// False when it is refused for want of a connection.
  bool AccountLogout(std::string_view type);

  /// The link sends a binding of its own, so a socket that opens meanwhile must not.
  bool IsLinking() const { return bindStatus == BindStatus::bindAccount; }
  /// The server has accepted a binding.
  void OnBound();
  /// The login, the socket or the binding has failed; ends whatever waits for them.
  void GiveUp();

 private:
  friend class ShellFacade;

  /// What is awaited: the link's binding; the upload before a logout; the guest's binding; the new player's save.
  enum class BindStatus { none, bindAccount, upload, logout, linkedSave, guestSave };

  void BeginWait(BindStatus status);
  void EndWait();
  void OnBindAccountSuccess(const Json& answer);
  void OnBindAccountFail(const Json& answer);
  void BecomeGuest();
  void OnSaveArrived();

  BindStatus bindStatus = BindStatus::none;
  Timer deadline;
  /// The next notice of a closed socket is the logout's own doing.
  bool hasClosedSocket = false;
  /// From the native layer's consent until the server's.
  std::optional<Credentials> beforeLink;
};

}  // namespace tovik
