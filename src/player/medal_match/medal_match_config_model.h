#pragma once

#include "framework/facade/singleton.h"

namespace tovik {

/// The running medal match. TODO(player/medal_match): there is none yet.
class MedalMatchConfigModel : public Singleton<MedalMatchConfigModel> {
 public:
  bool CheckIsInMatch() const { return false; }
};

}  // namespace tovik
