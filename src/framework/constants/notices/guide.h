#pragma once

#include <string>

#include "framework/bus/notice.h"

namespace tovik {

/// The notices of the guides in the levels. Always use the constant: a few values differ from their names.
namespace Const::Event {

/// What the second guide shows: "isShowItem" or "isShowGoal".
TOVIK_NOTICE(NOTICE_OPEN_SECOND_GUIDE_WINDOW, std::string);
TOVIK_NOTICE(NOTICE_NEW_HAND_GUIDE_CLOSE);
TOVIK_NOTICE_AS(NOTICE_GUIDE_START, "NOTIC_GUIDE_START");
TOVIK_NOTICE_AS(NOTICE_GUIDE_FINISH, "NOTIC_GUIDE_FINISH");

}  // namespace Const::Event

// The prefix already says what they are.
using namespace Const::Event;

}  // namespace tovik
