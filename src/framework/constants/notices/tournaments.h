#pragma once

#include "framework/bus/notice.h"

namespace tovik {

class Json;
struct Vec3;

/// The notices of daily tasks and tournaments. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

/// Where the lightning starts to fly.
TOVIK_NOTICE(NOTICE_TASK_ADD_ACTIVE, Vec3);
TOVIK_NOTICE(NOTICE_TASK_UPDATE_GIFT);
TOVIK_NOTICE(NOTICE_TASK_CHANGE);
/// The layer's rule of the medal match.
TOVIK_NOTICE(NOTICE_MEDAL_MATCH_CONFIG_BACK, Json);
TOVIK_NOTICE(NOTICE_MEDAL_MATCH_UPDATE_GIFT);
/// Where the cell's gift is, and its prizes.
TOVIK_NOTICE(NOTICE_MEDAL_MATCH_CLICK_CELL_GIFT, Json);
TOVIK_NOTICE(NOTICE_MEDAL_MATCH_RECEIVE_REWARD_FINISH);
TOVIK_NOTICE(NOTICE_SHOW_MEDAL_MATCH_COLLECT_ANI);
TOVIK_NOTICE(NOTICE_TICKET_MATCH_UPDATE_UI);
TOVIK_NOTICE(NOTICE_TICKET_MATCH_RANK_SHOW);
TOVIK_NOTICE(NOTICE_TICKET_MATCH_COMPLETE_SHOW);
TOVIK_NOTICE(NOTICE_TICKET_MATCH_REWARD_SHOW);
TOVIK_NOTICE(NOTICE_TICKET_MATCH_FAIL_SHOW);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
