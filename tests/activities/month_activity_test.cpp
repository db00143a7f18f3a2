/*
 * Plays the monthly calendar from the hall: a day's side level is won for a key, keys open chests,
 * and an ended cycle waits for chests already earned. One test wins a side level by real play;
 * others write won days into the user's data, move the clock and come back to the hall, which
 * takes in the change. The helper counts days from 1, while the stored array and the window's days
 * count from 0, so today's index 10 is entry 9.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "framework/constants/activity_codes.h"
#include "player/activity_info/crown_helper.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/red_paper/red_paper_config_model.h"
#include "rules/level/level_loader.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

/// The calendar is listed from level 20; its cycle starts on the day that the player first sees it.
class MonthActivityTest : public HallTest {
 protected:
  static constexpr int kMostTries = 5;

  static Json Month() { return User().Server()["monthActivity"]; }
  /// What a won side level must leave alone.
  static std::vector<int> MainProgress() {
    return {User().GetInt("server", "hallBoxData", "starCount"), User().GetInt("server", "hallHuntData", "huntCount"),
            CrownHelper::Level(), User().currentLevel()};
  }

  void OpenCalendar() { Run("tap month_activity_btn\nuntil MonthActivityWindow\nwait 0.5"); }

  /// A side level may end with a surprise box.
  void LeaveWonLevel() {
    Run("tap continueBtn");
    // Whether a box comes is not known beforehand, so the wait ends at either screen. A box has to
    // be claimed before the hall appears.
    Loop::RunUntil([] { return IsShowing("HallHomeView") || IsShowing("ADSurprisedBoxGameOverWindow/claim"); }, 30);
    if (IsShowing("ADSurprisedBoxGameOverWindow/claim")) Run("tap ADSurprisedBoxGameOverWindow/claim");
    Run("until HallHomeView 30");
  }

  /// Plays the open side level to a win, trying again after each loss.
  void WinSideLevel() {
    // Real play can lose, so a few tries are allowed. A win returns at once, and running out of
    // tries fails the test.
    for (int tries = 0; tries < kMostTries; ++tries) {
      Run("until GameLevelScene\nplay");
      Loop::RunUntil([] { return IsShowing("continueBtn") || IsShowing("GameNoMovesWindow"); }, 60);
      if (IsShowing("continueBtn")) return LeaveWonLevel();
      // After a loss, closing the first window leads to the failed window, whose button starts the
      // level again.
      Run("wait 1\ntap GameNoMovesWindow/closeButton\ntap GameFailedWindow/commonBtn\nwait 2");
    }
    FAIL() << "the side level was not won";
  }
};

TEST_F(MonthActivityTest, TodayIsPlayedForAKeyAndLaterDaysWait) {
  Start(20);
  ASSERT_EQ(MonthActivityHelper::GetTodayIndex(), 1);
  OpenCalendar();
  // The first time, the calendar points at today.
  Run("until HallGuideWindow\ntap MonthActivityWindow/day[0]\ngone HallGuideWindow\nuntil HallGameTipWindow");
  Run("tap HallGameTipWindow/closeButton\ngone HallGameTipWindow");
  // Today is day 1 and day[2] is day 3, so the message names a wait of 2 days.
  Run("tap MonthActivityWindow/day[2]\nuntil HallTipWindow 0\nexpect-text HallTipWindow This day opens later. Days to "
      "wait: 2");
  Run("gone HallTipWindow");
  // Taken before the side level and compared after it, to show that the win has moved nothing in
  // the main game.
  const std::vector<int> before = MainProgress();
  Run("tap MonthActivityWindow/day[0]\nuntil HallGameTipWindow\ntap HallGameTipWindow/commonBtn");
  // A fatal failure inside the helper ends just the helper, so this wrapper is what stops the test
  // as well.
  ASSERT_NO_FATAL_FAILURE(WinSideLevel());
  Run("until MonthActivityWindow/keyAni 10\ngone keyAni 5\nexpect-text MonthActivityWindow/slider 1/30");
  EXPECT_EQ(MainProgress(), before);
  Run("tap MonthActivityWindow/day[0]\nuntil HallTipWindow 0\nexpect-text HallTipWindow You have won this day "
      "already!");
  Run("back\ngone MonthActivityWindow");
  DismissPopups();
}

TEST_F(MonthActivityTest, TheTenthKeyOpensTheFirstChest) {
  // No envelope after a side level, but the first chest may hold one.
  Start(20);
  // In a cycle of 30 days, day 10 closes 20 days before the end. One hour earlier is still within
  // that day.
  Clock::SetWallMs(Month().GetLong("endTime") - 20 * 86'400'000LL - 3'600'000);
  ASSERT_EQ(MonthActivityHelper::GetTodayIndex(), 10);
  // Entries 0 to 8 are the first nine days, which leaves the player one key short of the first
  // chest.
  for (int day = 0; day < 9; ++day) Month()["hasWinArray"].Set(day, 1);
  Revisit();
  DismissPopups();
  OpenCalendar();
  EXPECT_EQ(TextOf("MonthActivityWindow/slider"), "9/30");
  Run("tap MonthActivityWindow/chest[0]\nuntil HallTipWindow 0\nexpect-text HallTipWindow Win more days to open this "
      "chest!");
  Run("back\ngone MonthActivityWindow");

  // As a won side level leaves it.
  Month()["hasWinArray"].Set(9, 1);
  // The return is to be taken as coming from day 10's side level, so that the calendar opens and
  // the key flies in.
  MonthActivityHelper::SetInSideLevel(true, 10);
  ReturnFromLevel({.gainStar = 0, .winFlag = true, .star = 2, .needPlayKeyAni = true});
  // The chest opens as the tenth key lands.
  Run("until MonthActivityWindow/keyAni 10");
  // The win is already in the data, but the chest stays locked while the key is still in the air.
  EXPECT_EQ(Month().GetInt("chestBtnStatus", 0), KvConst::MonthActivityStatus::locked);
  EXPECT_FALSE(IsShowing("MonthActivityWindow/chestParts"));
  Run("gone keyAni 5\nuntil MonthActivityWindow/chestParts 0");
  EXPECT_EQ(Month().GetInt("chestBtnStatus", 0), KvConst::MonthActivityStatus::Unlock);
  Run("tap MonthActivityWindow/chest[0]\nuntil OpenChestWindow\ngone MonthActivityWindow\ntap btnOpen\nwait 1.5");
  Run("tap claimCommonBtn\ngone OpenChestWindow 5");
  EXPECT_EQ(Month().GetInt("chestBtnStatus", 0), KvConst::MonthActivityStatus::hasOpen);
  DismissPopups();
}

TEST_F(MonthActivityTest, AnEndedCycleWaitsForTheChestThatItsKeysHaveEarned) {
  Start(20);
  for (int day = 0; day < 10; ++day) Month()["hasWinArray"].Set(day, 1);
  // The tenth key was won just before the last midnight, and never flew in.
  Clock::SetWallMs(Month().GetLong("endTime") + 60'000);
  Revisit();
  DismissPopups();
  // No key animation has run to unlock the chest, so coming back to the hall has to do it.
  EXPECT_EQ(Month().GetInt("chestBtnStatus", 0), KvConst::MonthActivityStatus::Unlock);
  Run("until month_activity_btn/redPoint 0\ntap month_activity_btn\nuntil MonthActivityWindow");
  EXPECT_EQ(TextOf("MonthActivityWindow/title"), "Finished");
  Run("tap MonthActivityWindow/chest[0]\nuntil OpenChestWindow\ntap btnOpen\nwait 1.5\ntap claimCommonBtn");
  Run("gone OpenChestWindow 5\ngone month_activity_btn");
  // Once the last earned chest has been opened, the cycle is let go: its end becomes 0 and the
  // button disappears.
  EXPECT_EQ(Month().GetLong("endTime"), 0);
  DismissPopups();
}

TEST_F(MonthActivityTest, ADayWhoseLevelDoesNotLoadKeepsTheCalendar) {
  Start(20);
  // The guide counts as already shown, so the tap below goes to the day itself.
  Month().Set("hasGuideWindow", 1);
  OpenCalendar();
  // A level of width 0 does not load, so the tap on the day fails before the tip window can open.
  LevelLoader::SetTestLevel(Json::Object({{"Width", 0}}));
  Run("tap MonthActivityWindow/day[0]\nwait 1");
  EXPECT_THAT(Errors::Take(), testing::Contains(testing::HasSubstr("b0001")));
  EXPECT_FALSE(IsShowing("HallGameTipWindow"));
  EXPECT_TRUE(IsShowing("MonthActivityWindow"));
  // No level was entered, so the mark for being in a side level must not stay set.
  EXPECT_FALSE(MonthActivityHelper::IsInSideLevel());
  // The test level is set through a static call, so it is taken back before the test ends.
  LevelLoader::SetTestLevel({});
  Run("back\ngone MonthActivityWindow");
  DismissPopups();
}

}  // namespace
}  // namespace tovik
