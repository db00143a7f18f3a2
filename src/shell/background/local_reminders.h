#pragma once

namespace tovik {

/// Schedules the notifications that call an absent player back. Those due within a day keep quiet from midnight to 7.
void ScheduleReminders();
/// The player is back. The two chest reminders are never scheduled again.
void CancelReminders();

}  // namespace tovik
