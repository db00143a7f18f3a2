#pragma once

#include <string_view>

#include "engine/core/json.h"

/// What the personal and the team star matches share: an entry of the activity list, and the popups that it shows once
/// per match.
namespace tovik::MatchEntry {

/// The statuses of the entry.
enum Status { kOpen = 1, kRunning, kPrizeWaits, kNothingWaits };

/// None while the match is not running.
Json Get(std::string_view activityKey);
/// The window that the entry's status opens, once per match and status, or none; marks it as shown and saves.
std::string_view TakeAutoWindow(const Json& entry, std::string_view startWindow, std::string_view rankWindow);
/// For the popup queue: opens the window that `TakeAutoWindow` names for the entry, if there is an entry; the queue
/// goes on at once when there is none to open or it cannot open.
void ShowAutoWindow(const Json& entry, std::string_view startWindow, std::string_view rankWindow);

}  // namespace tovik::MatchEntry
