#pragma once

#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"

namespace tovik {

/// The surprise box of the kind of level that is being played.
struct SurpriseBox {
  static constexpr int kOffered = 1;

  static int& Switch() {
    return KvConst::isInSideLevel ? KvConst::SideSurprisedBoxSwitch : KvConst::MainSurprisedBoxSwitch;
  }
  static const char* Placement() {
    return KvConst::isInSideLevel ? KvConst::ADBtnPos::SideLevelSurpriseBox : KvConst::ADBtnPos::MainSurpriseBox;
  }
};

}  // namespace tovik
