#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of server replies, as the protocol table names them. Always use the constant: a few values differ from
/// their names.
namespace KvConst::Event {

TOVIK_NAME(Notice_match_get_result_league);
TOVIK_NAME(Notice_match_receive_prize);
TOVIK_NAME(Notice_match_ticket_info);
TOVIK_NAME(Notice_profile_avatar_config);
TOVIK_NAME(Notice_profile_change_avatar);
TOVIK_NAME(Notice_profile_change_name);
TOVIK_NAME(Notice_profile_rule);
TOVIK_NAME(Notice_profile_setup);
TOVIK_NAME(Notice_redenvelope_balance);
TOVIK_NAME(Notice_redenvelope_open);
TOVIK_NAME(Notice_redenvelope_open2);
TOVIK_NAME(Notice_team_change);
TOVIK_NAME(Notice_tool_ab_test_init);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
