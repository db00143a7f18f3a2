/*
 * Checks which reminders a pause leaves scheduled, depending on the local hour and the player's
 * state, and that a resume clears them. PauseAt does the whole round and returns the ids as one
 * string.
 */
#include "platform/reminders.h"

#include "player/running/game_running_data.h"
#include "shell/background/app_listener.h"
#include "shell/login/shell_facade.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

class Background : public PlayerTest {
 protected:
  Background() { AppListener::Instance(); }

  /// The ids that a pause at that local hour schedules, in order; the resume must cancel them all.
  static std::string PauseAt(int hour) {
    Clock::SetZoneOffsetSeconds(8 * 3600);
    // The zone is eight hours ahead, so local 20:00 is set as 12:00 UTC on day 22,000.
    Clock::SetWallMs((kDay * 24 + hour - 8) * 3600'000);
    Loop::Pause();
    std::string ids;
    // The ids are joined without a separator, so an expected string fixes both their choice and
    // their order.
    for (const std::string& id : Reminders::Scheduled().Keys()) ids += id;
    Loop::Resume();
    EXPECT_EQ(Reminders::Scheduled().Size(), 0);
    return ids;
  }

  static constexpr int64_t kDay = 22'000;
};

TEST_F(Background, RemindersKeepQuietAtNight) {
  EXPECT_EQ(PauseAt(20), "5621");
  EXPECT_EQ(PauseAt(14), "561");
  EXPECT_EQ(PauseAt(9), "562");
}

TEST_F(Background, EveryReminderLooksTheSame) {
  Loop::Pause();
  const Json scheduled = Reminders::Scheduled();
  ASSERT_GT(scheduled.Size(), 0);
  for (const auto& [id, reminder] : scheduled.Members()) {
    EXPECT_EQ(reminder["style"].Dump(),
              R"({"color":[0,0,0,255],"sound":true,"vibrate":false,"lights":true,"bigIcon":"","soundName":"",)"
              R"("channel":"default","actions":[]})")
        << id;
    EXPECT_NE(reminder.GetString("title"), "") << id;
  }
  EXPECT_EQ(ShellFacade::GetWordString("PN_no_such_title"), "") << "a missing word is no fault";
}

TEST_F(Background, LivesAndChestsAddTheirOwnReminders) {
  User().Server().Set("heart", 0)["hallBoxData"].Set("level", 20).Set("starCount", 20);
  User().LiveList().Add(Json::Object());
  // In seconds, unlike the wall clock above: 21:00 local, one hour after the pause at 20.
  User().Game().Set("nextRequestHelpTime", (kDay * 24 + 21 - 8) * 3600);
  EXPECT_EQ(PauseAt(20), "56213478");
  // A second pause at the same hour no longer schedules what the final 78 stood for.
  EXPECT_EQ(PauseAt(20), "562134");
  GameRunningData::Instance().isGaming = true;
  EXPECT_EQ(PauseAt(22), "5621");
}

}  // namespace
}  // namespace tovik
