#pragma once

#include "framework/facade/singleton.h"

namespace tovik {

/// Turns the application's pause, resume and quit into analytics events and notices.
class AppListener final : public MonoSingleton<AppListener> {
 public:
  /// On its own object, "AppEventListener".
  static Ref<AppListener> Instance() { return MonoSingleton::Instance("AppEventListener", {}); }

 private:
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;
};

}  // namespace tovik
