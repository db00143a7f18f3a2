#pragma once

#include "framework/bus/notice.h"

namespace tovik {

class Json;

/// The notices of server replies, as the protocol table names them; each carries the reply's result. Always use the
/// constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NOTICE(Notice_match_get_result_league, Json);
TOVIK_NOTICE(Notice_match_receive_prize, Json);
TOVIK_NOTICE(Notice_match_ticket_info, Json);
TOVIK_NOTICE(Notice_profile_avatar_config, Json);
TOVIK_NOTICE(Notice_profile_change_avatar, Json);
TOVIK_NOTICE(Notice_profile_change_name, Json);
TOVIK_NOTICE(Notice_profile_rule, Json);
TOVIK_NOTICE(Notice_profile_setup, Json);
TOVIK_NOTICE(Notice_redenvelope_balance, Json);
TOVIK_NOTICE(Notice_redenvelope_open, Json);
TOVIK_NOTICE(Notice_redenvelope_open2, Json);
TOVIK_NOTICE(Notice_team_change, Json);
TOVIK_NOTICE(Notice_tool_ab_test_init, Json);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
