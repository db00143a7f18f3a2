#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"

/// What the daily challenge's button and window share.
namespace tovik::DailyChallenge {

inline constexpr int kCoinReward = 100;

/// The player's task: `server.dailyCollectData`.
Json Data();
/// The running event, or none.
Json Activity();
/// The picture of a collect type.
std::string IconOf(int collectType);
/// What a collect type asks for, in words: "Rocket", "Rocket & Bomb".
std::string NameOf(int collectType);
/// The next local midnight, in milliseconds since 1970.
int64_t NextMidnight();
/// From 1 on Monday to 7 on Sunday, today.
int LocalWeekday();

}  // namespace tovik::DailyChallenge
