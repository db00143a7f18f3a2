#pragma once

#include "framework/facade/singleton.h"

namespace tovik {

/// Turns the application's pause, resume and quit into analytics events and notices.
class AppListener final : public MonoSingleton<AppListener> {
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;
};

}  // namespace tovik
