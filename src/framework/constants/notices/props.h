#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of props and the shop. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NAME(NOTICE_PROPS_CHANGE);
TOVIK_NAME(NOTICE_ALL_PROP_REACH_END);
TOVIK_NAME(NOTICE_PROP_REACH_END);
TOVIK_NAME(NOTICE_BUY_PROP);
TOVIK_NAME(NOTICE_CANCEL_BUY_PROP);
TOVIK_NAME(NOTICE_CLOSE_SHOP);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
