#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovik {

/// The word, or nothing when the table has none: a reminder may go without its text.
std::string ReminderWord(std::string_view key);
/// Whether something due in so many seconds arrives at 7 in the morning or later, local time.
bool ArrivesByDay(int64_t delaySec);
/// The two that call the player back after two and three days.
void ScheduleCallBacks();

/// Schedules the notifications that call an absent player back. Those due within a day keep quiet from midnight to 7.
void ScheduleReminders();
/// The player is back. The two chest reminders are never scheduled again.
void CancelReminders();

}  // namespace tovik
