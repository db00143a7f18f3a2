#pragma once

#include <array>
#include <vector>

#include "framework/constants/code_types.h"
#include "framework/views/view_component.h"
#include "shell/bridge/unity_sdk_notification_center.h"

namespace tovik {

/// The one overlay that covers the game while it waits for the native layer or the server; it outlasts scenes. During
/// a purchase it asks for paid orders, and after a change of account it restarts the hall. Hidden, it reacts to
/// nothing.
class SDKWaittingWindows final : public ViewComponent {
 public:
  static SDKWaittingWindows& Instance();

  /// With "Charge" first it also asks for paid orders every 3 s, and gives up after 126 s.
  void Show(const Args& args = {});
  void Close();
  /// The refresh button's action: the spinner starts its turns again.
  void Refresh() { StartAni(); }
  /// Rebuilds the hall for another player behind the overlay, then closes and reports `outcome`.
  void RestartHall(KvConst::AccountReturnStatus outcome);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;

  void StartAni();
  void OnMascotClipEnd();
  void PollOrders();
  void EndCall();
  void OnChangeAccountStatus(bool linked);
  void OnBindAccountFaild(const UnitySDKNotification& event);
  void RemoveBindListeners();

  static inline Ref<SDKWaittingWindows> _instance;
  /// What the next end signal runs; without one it only closes the overlay.
  Callback<> _endCall;
  Ref<Node> aniWaiting, btnRefresh, cover;
  Ref<Image> bg;
  Ref<Animator> tovik;
  int chargeReqCount = 0;
  Timer timer;
  Tween tween;
  std::array<const char*, 2> aniName = {"idle", "idle2"};
  /// The mascot's clips still to come, the next one last.
  std::vector<const char*> mascotClips;
};

}  // namespace tovik
