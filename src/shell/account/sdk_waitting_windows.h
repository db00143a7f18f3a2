#pragma once

#include <optional>

#include "framework/constants/code_types.h"
#include "framework/views/view_component.h"

namespace tovik {

/// The one overlay that covers the game while it waits for the native layer or the server; it outlasts scenes. During
/// a purchase it asks for paid orders, and after a change of account it restarts the hall. Hidden, it reacts to
/// nothing.
class SDKWaittingWindows final : public ViewComponent {
 public:
  static SDKWaittingWindows& Instance();

  void Show();
  /// Gives up after 126 s. `onClosed` runs however the wait ends.
  void ShowForPurchase(Callback<> onClosed);
  void Close();
  /// The refresh button's action: the spinner starts its turns again.
  void Refresh() { StartAni(); }
  /// Rebuilds the hall for another player behind the overlay, then closes and reports `outcome`.
  void RestartHall(KvConst::AccountReturnStatus outcome);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void StartAni();
  void OnMascotClipEnd();
  void PollOrders();
  void OnChangeAccountStatus(bool linked);
  void EndCall();

  Ref<Node> aniWaiting, btnRefresh, cover;
  Ref<Animator> tovik;

  /// Set once the account has changed.
  std::optional<KvConst::AccountReturnStatus> accountOutcome;
  Callback<> onPurchaseOver;
  Timer timer;
  int chargeReqCount = 0;
  Tween spin;
  /// The mascot's clips still to come, the next one last.
  std::vector<const char*> mascotClips;
};

}  // namespace tovik
