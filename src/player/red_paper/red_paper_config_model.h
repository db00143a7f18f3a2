#pragma once

#include "framework/facade/singleton.h"

namespace tovik {

/// Which levels give red envelopes.
class RedPaperConfigModel : public Singleton<RedPaperConfigModel> {
 public:
  void SetLevelTimes([[maybe_unused]] int level) {
    // TODO(player/red_paper)
  }
};

}  // namespace tovik
