#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of player data, lives and settings. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NAME(NOTICE_USER_INFO_CHANGE);
TOVIK_NAME(NOTICE_CHANGE_COIN);
TOVIK_NAME(NOTICE_CHANGE_HEART);
TOVIK_NAME(NOTICE_GIFT_LIFE_CHANGE);
inline constexpr char NOTICE_GET_GOLD_POS_CALLBACK[] = "NOTICE_GET_GOLD_POS";
TOVIK_NAME(NOTICE_GET_HEART_POS);
TOVIK_NAME(NOTICE_GET_HEART_ANI);
TOVIK_NAME(NOTICE_GET_HEART_ANI_END);
TOVIK_NAME(NOTICE_CHANGE_LEVEL_MODEL);
TOVIK_NAME(NOTICE_MASTER_DATA_UPDATE);
TOVIK_NAME(NOTICE_COUNT_DOWN_FINISH);
TOVIK_NAME(NOTICE_CHANGE_NAME_SUCCESS);
TOVIK_NAME(NOTICE_SOUND_EFFECT_SWITCH_CHANGE);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
