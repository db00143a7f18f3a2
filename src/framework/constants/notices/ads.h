#pragma once

#include "framework/bus/notice.h"

namespace tovik {

enum class VexraErrorType;

/// The notices of advertising. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NOTICE_AS(NOTICE_VEXRA_REWARD_CLOSE, "NOTICE_VEXRA_REWARD_ClOSE");
TOVIK_NOTICE(NOTICE_VEXRA_REWARD_SUCCESS);
TOVIK_NOTICE(NOTICE_VEXRA_REWARD_FAIL, VexraErrorType);
TOVIK_NOTICE(NOTICE_VEXRA_INTERSTITIAL_CLOSE);
TOVIK_NOTICE(NOTICE_VEXRA_INTERSTITIAL_SUCCESS);
TOVIK_NOTICE(NOTICE_VEXRA_INTERSTITIAL_FAIL, VexraErrorType);
TOVIK_NOTICE(NOTICE_VEXRA_INFOAD_SUCCESS);
TOVIK_NOTICE(NOTICE_VEXRA_INFOAD_FAIL);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
