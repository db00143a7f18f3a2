#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of the guides in the levels. Always use the constant: a few values differ from their names.
namespace Const::Event {

TOVIK_NAME(NOTICE_OPEN_SECOND_GUIDE_WINDOW);
TOVIK_NAME(NOTICE_NEW_HAND_GUIDE_CLOSE);
inline constexpr char NOTICE_GUIDE_START[] = "NOTIC_GUIDE_START";
inline constexpr char NOTICE_GUIDE_FINISH[] = "NOTIC_GUIDE_FINISH";

}  // namespace Const::Event

// The prefix already says what they are.
using namespace Const::Event;

}  // namespace tovik
