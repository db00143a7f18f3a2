#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of the idle builder. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NAME(NOTICE_BUILD_BTN_COLLECT_ANI);
TOVIK_NAME(NOTICE_BUILD_BTN_COLLECT_DIAMOND_ANI);
TOVIK_NAME(NOTICE_BUILD_STATE_CHANGE);
TOVIK_NAME(NOTICE_IDLE_FLY_COIN);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
