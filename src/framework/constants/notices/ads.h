#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of advertising. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

inline constexpr char NOTICE_VEXRA_REWARD_CLOSE[] = "NOTICE_VEXRA_REWARD_ClOSE";
TOVIK_NAME(NOTICE_VEXRA_REWARD_SUCCESS);
TOVIK_NAME(NOTICE_VEXRA_REWARD_FAIL);
TOVIK_NAME(NOTICE_VEXRA_INTERSTITIAL_CLOSE);
TOVIK_NAME(NOTICE_VEXRA_INTERSTITIAL_SUCCESS);
TOVIK_NAME(NOTICE_VEXRA_INTERSTITIAL_FAIL);
TOVIK_NAME(NOTICE_VEXRA_INFOAD_SUCCESS);
TOVIK_NAME(NOTICE_VEXRA_INFOAD_FAIL);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
