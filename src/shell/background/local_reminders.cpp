/*
 * Plans the local notifications for a player who is away and withdraws them on return.
 * ScheduleReminders sets the two call-backs without regard to the hour; the others pass through
 * ScheduleByDay, and those about lives and chests also depend on the player's save.
 * CancelReminders withdraws the whole range of ids and sets the two stored marks that
 * RemindOfChests checks.
 */
#include "shell/background/local_reminders.h"

#include "engine/storage/store.h"
#include "framework/constants/kv_const.h"
#include "framework/framework.h"
#include "platform/reminders.h"
#include "player/document/user_info_model.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr int64_t kMinute = 60'000, kHour = 60 * kMinute;
constexpr int kEarliestHour = 7;
constexpr int kFewLives = 4, kFullStarChest = 20;
// The stored names read the other way round: 0 allows the reminder and 1 silences it.
constexpr char kStarChestMuted[] = "NeedNotifyRewardStar", kLevelChestMuted[] = "NeedNotifyRewardSweet";

struct Reminder {
  // The ids run without a gap from kRedEnvelope, 1, to kStarChest, 8. CancelReminders walks
  // exactly that range, so a reminder with an id outside it would survive the player's return.
  int id;
  const char *title, *message;
};

constexpr Reminder kRedEnvelope{1, "PN_RBag_title", "PN_RBag_stn"};
constexpr Reminder kLivesRefilled{2, "PN_refiful_title", "PN_refful_stn"};
constexpr Reminder kAskForLives{3, "PN_ask_life_title", "PN_ask_life_stn"};
constexpr Reminder kLivesInInbox{4, "PN_inboxlife_title", "PN_inboxlife_stn"};
// These two keys do begin with an invisible character.
constexpr Reminder kTwoDays{5,
                            "\uFE0F"
                            "PN_call2d_title",
                            "PN_call_2d_stn"};
constexpr Reminder kThreeDays{6,
                              "\uFE0F"
                              "PN_call3d_title",
                              "PN_call3d_stn"};
constexpr Reminder kLevelChest{7, "PN_Sweetchest_titile", "PN_Sweetchest_stn"};
constexpr Reminder kStarChest{8, "PN_Starchest_title", "PN_Starchest_stn"};

/// Black, with sound and light but no vibration, on the default channel.
constexpr Reminders::Style kStyle{
    .color = {0, 0, 0, 255}, .sound = true, .vibrate = false, .lights = true, .channel = "default"};

void Schedule(const Reminder& reminder, int64_t delayMs) {
  Reminders::Schedule(reminder.id, delayMs, ReminderWord(reminder.title), ReminderWord(reminder.message), kStyle);
}

void ScheduleByDay(const Reminder& reminder, int64_t delayMs) {
  // A reminder due at night is dropped, not moved to the morning: 12 hours from 15:00 is 03:00, so
  // nothing is scheduled.
  if (ArrivesByDay(delayMs / 1000)) Schedule(reminder, delayMs);
}

void RemindOfLives(const UserInfoModel& user) {
  const int lives = user.GetInt("server", "heart"), inbox = user.LiveList().Size();
  if (lives > kFewLives) return;
  // The save keeps seconds and the clock gives milliseconds. A moment 90 s ahead gives 90,000; one
  // already past gives a negative number and no reminder.
  const double untilHelp = user.GetDouble("game", "nextRequestHelpTime") * 1000 - GlobalFunc::CurrentTimeMillis();
  // The upper bound, INT32_MAX milliseconds, is a little under 25 days.
  if (inbox < KvConst::AskLivesMaxCount && untilHelp >= 1 && untilHelp <= INT32_MAX) {
    ScheduleByDay(kAskForLives, static_cast<int64_t>(untilHelp));
  }
  // With no lives left, 3 in the inbox and no level running, the reminder comes after a minute.
  // Even one remaining life prevents it.
  if (lives == 0 && inbox > 0 && !GameRunningData::Instance().isGaming) ScheduleByDay(kLivesInInbox, kMinute);
}

void RemindOfChests(const UserInfoModel& user) {
  const Json chests = user.Server()["hallBoxData"];
  if (user.currentLevel() >= chests.GetInt("level") && Store::GetInt(kLevelChestMuted) == 0) {
    ScheduleByDay(kLevelChest, kMinute);
  }
  // 20 stars are enough and 19 are not; the mark must still be 0 as well.
  if (chests.GetInt("starCount") >= kFullStarChest && Store::GetInt(kStarChestMuted) == 0) {
    ScheduleByDay(kStarChest, kMinute);
  }
}

}  // namespace

std::string ReminderWord(std::string_view key) { return Word::Has(key) ? Word::GetWord(key) : ""; }

// Only the hour of arrival counts: 06:59 is refused, while 07:00 and 23:59 are accepted.
bool ArrivesByDay(int64_t delaySec) { return GlobalFunc::GetNewLocalDataTime(delaySec).hour >= kEarliestHour; }

void ScheduleCallBacks() {
  Schedule(kTwoDays, 48 * kHour);
  Schedule(kThreeDays, 72 * kHour);
}

void ScheduleReminders() {
  ScheduleCallBacks();
  ScheduleByDay(kLivesRefilled, 12 * kHour);
  ScheduleByDay(kRedEnvelope, 18 * kHour);
  RemindOfLives(UserInfoModel::Instance());
  RemindOfChests(UserInfoModel::Instance());
}

void CancelReminders() {
  // Covers every id whether or not it was scheduled, since nothing here records which ones were.
  for (int id = kRedEnvelope.id; id <= kStarChest.id; ++id) Reminders::Cancel(id);
  Store::SetInt(kStarChestMuted, 1);
  Store::SetInt(kLevelChestMuted, 1);
  Store::Flush();
}

}  // namespace tovik
