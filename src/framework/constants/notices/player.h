#pragma once

#include <optional>

#include "framework/bus/notice.h"

namespace tovik {

struct GainCoinData;
struct Vec3;

/// The notices of player data, lives and settings. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NOTICE(NOTICE_USER_INFO_CHANGE);
TOVIK_NOTICE(NOTICE_CHANGE_COIN);
TOVIK_NOTICE(NOTICE_CHANGE_HEART);
TOVIK_NOTICE(NOTICE_GIFT_LIFE_CHANGE);
/// Has coins fly to the counter, from where they start and with what to do when they are there.
TOVIK_NOTICE_AS(NOTICE_GET_GOLD_POS_CALLBACK, "NOTICE_GET_GOLD_POS", GainCoinData);
/// Where the next life that flies to the counter starts; the counter itself if none.
TOVIK_NOTICE(NOTICE_GET_HEART_POS, std::optional<Vec3>);
/// A heart reached the lives counter: from the inbox, with the number of lives that its flight moves; none for the
/// unlimited lives.
TOVIK_NOTICE(NOTICE_GET_HEART_ANI, std::optional<int>);
TOVIK_NOTICE(NOTICE_GET_HEART_ANI_END);
TOVIK_NOTICE(NOTICE_CHANGE_LEVEL_MODEL);
TOVIK_NOTICE(NOTICE_MASTER_DATA_UPDATE);
TOVIK_NOTICE(NOTICE_COUNT_DOWN_FINISH);
TOVIK_NOTICE(NOTICE_CHANGE_NAME_SUCCESS);
/// Whether the sound effects are on.
TOVIK_NOTICE(NOTICE_SOUND_EFFECT_SWITCH_CHANGE, bool);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
