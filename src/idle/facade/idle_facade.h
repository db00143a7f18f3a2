#pragma once

#include "framework/facade/unity_facade.h"

namespace tovik {

/// Leads into the idle builder.
class IdleFacade final : public UnityFacade {
 public:
  /// Replaces the scene with the builder's. For the loading screen.
  static void Start(Callback<> finish) {
    // TODO(idle)
    finish();
  }
};

}  // namespace tovik
