#pragma once

#include <string>

#include "framework/bus/notice.h"

namespace tovik {

class Json;

/// The notices of teams, chat and customer service. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NOTICE(NOTICE_TEAM_RELOAD_MESSAGE);
TOVIK_NOTICE(NOTICE_TEAM_SWITCH);
TOVIK_NOTICE(NOTICE_TEAM_LEAVE);
TOVIK_NOTICE(NOTICE_TEAM_INFO_CHANGED);
TOVIK_NOTICE(NOTICE_TEAM_RED_CHANGE);
/// The message to take out of the chat.
TOVIK_NOTICE(NOTICE_TEAM_DEL_CHAT_MESSAGE, Json);
TOVIK_NOTICE(NOTICE_TEAM_SWITCH_FINISH);
/// The badge's name.
TOVIK_NOTICE_AS(NOTICE_SELECT_BAGDE, "NOTICE_SELECT_BAGGE", std::string);
TOVIK_NOTICE(NOTICE_JOIN_TEAM_FIRST);
TOVIK_NOTICE(NOTICE_SEARCH_TEAM_AGAIN);
TOVIK_NOTICE(NOTICE_GMMSG_NEW);
TOVIK_NOTICE(NOTICE_GMMSG_GET);
TOVIK_NOTICE(NOTICE_GMMSG_GET_RED_CHANGE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
