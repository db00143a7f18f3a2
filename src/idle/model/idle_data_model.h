#pragma once

#include "engine/core/json.h"
#include "framework/facade/singleton.h"

namespace tovik {

/// The idle builder's state and rules.
class IdleDataModel : public Singleton<IdleDataModel> {
 public:
  void SetConfig([[maybe_unused]] const Json& document, [[maybe_unused]] bool isRemote) {
    // TODO(idle)
  }
};

}  // namespace tovik
