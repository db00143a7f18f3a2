#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of the board and its pieces. Always use the constant: a few values differ from their names.
namespace Const::Event {

TOVIK_NAME(NOTICE_TOUCH_SUCCESSFUL);
TOVIK_NAME(NOTICE_GOAL_COMPLETE);
TOVIK_NAME(NOTICE_FALL_FINISH_BEFORE);
TOVIK_NAME(NOTICE_FALL_FINISH);
TOVIK_NAME(NOTICE_ONE_FALL_FINISH);
TOVIK_NAME(NOTICE_COLLECTION_ANI_FINISH);
TOVIK_NAME(NOTICE_COLLECTITEM_ANI_START);
TOVIK_NAME(NOTICE_COLLECTITEM_ANI_FINISH);
TOVIK_NAME(NOTICE_AWARE_SWITCH_STATE);
TOVIK_NAME(NOTICE_SCENE_SHAKE);
/// A booster was made or set: its `KvConst::DailyCollectType` and its place in the world, for the daily challenge.
TOVIK_NAME(NOTICE_DAILY_COLLECT);
TOVIK_NAME(NOTICE_CHANGE_SWALLOW);
TOVIK_NAME(NOTICE_TOUCH_START);
TOVIK_NAME(NOTICE_OPEN_UPDATEGROUPS);
TOVIK_NAME(NOTICE_COLLECT_FINISH);
TOVIK_NAME(NOTICE_BIRDHOUSE_FINISH);
TOVIK_NAME(NOTICE_CREATE_CUBE);
TOVIK_NAME(NOTICE_HINDER_CREATE_ITEM);
TOVIK_NAME(NOTICE_TOVIK_BOMB_DUDUR);
TOVIK_NAME(NOTICE_PROP_USE);
TOVIK_NAME(NOTICE_CUBE_BE_USE_SPECIAL);
inline constexpr char NOTICE_ADD_SCORE[] = "notice_add_score";

}  // namespace Const::Event

// The prefix already says what they are.
using namespace Const::Event;

}  // namespace tovik
