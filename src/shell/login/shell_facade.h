#pragma once

#include "framework/facade/unity_facade.h"

namespace tovik {

/// Start-up and login.
class ShellFacade final : public UnityFacade, public Singleton<ShellFacade> {
 public:
  static void SendABStrategy() {
    // TODO(shell)
  }
  void Login([[maybe_unused]] bool needTimer) {
    // TODO(shell)
  }
};

}  // namespace tovik
