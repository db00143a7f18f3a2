#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of teams, chat and customer service. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NAME(NOTICE_TEAM_RELOAD_MESSAGE);
TOVIK_NAME(NOTICE_TEAM_SWITCH);
TOVIK_NAME(NOTICE_TEAM_LEAVE);
TOVIK_NAME(NOTICE_TEAM_INFO_CHANGED);
TOVIK_NAME(NOTICE_TEAM_RED_CHANGE);
TOVIK_NAME(NOTICE_TEAM_DEL_CHAT_MESSAGE);
TOVIK_NAME(NOTICE_TEAM_SWITCH_FINISH);
inline constexpr char NOTICE_SELECT_BAGDE[] = "NOTICE_SELECT_BAGGE";
TOVIK_NAME(NOTICE_JOIN_TEAM_FIRST);
TOVIK_NAME(NOTICE_SEARCH_TEAM_AGAIN);
TOVIK_NAME(NOTICE_GMMSG_NEW);
TOVIK_NAME(NOTICE_GMMSG_GET);
TOVIK_NAME(NOTICE_GMMSG_GET_RED_CHANGE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
