#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "engine/render/sprite.h"

/// What the daily challenge's button and window share.
namespace tovik::DailyChallenge {

inline constexpr int kCoinReward = 100;

/// The player's task: `server.dailyCollectData`.
Json Data();
/// The running event, or none.
Json Activity();
/// The name of a collect type's picture; empty for a type without one.
std::string IconOf(int collectType);
/// That picture, from the activity's folder.
Sprite IconSpriteOf(int collectType);
/// What a collect type asks for, in words: "Rocket", "Rocket&Bomb".
std::string WordName(int collectType);
/// The next local midnight, in milliseconds since 1970.
int64_t NextMidnight();
/// From 1 on Monday to 7 on Sunday, today.
int LocalWeekday();

}  // namespace tovik::DailyChallenge
