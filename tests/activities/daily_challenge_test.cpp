/*
 * Plays the rocket-collecting task through the hall. Levels are reported as won or lost with a
 * number of rockets, and the tests watch the rockets fly to the button, the window's bar, the
 * claimed coins and the change of task at midnight. The fixture sets config and clock before the
 * hall starts; later changes of data or time are followed by a return to the hall, which takes
 * them in.
 */
#include "activities/local_day.h"
#include "framework/constants/prop_codes.h"
#include "player/props/prop_helper.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

/// Every day asks for three rockets, from level 12 on.
class DailyChallengeTest : public HallTest {
 protected:
  DailyChallengeTest() {
    const Json rockets = Json::Array();
    // The seven entries are alike, so it does not matter which of them the current day takes.
    for (int day = 0; day < 7; ++day) rockets.Add(Json::Object({{"id", 1}, {"target", 3}}));
    Server().config.Edit("events/daily_challenge").Set("prop_list", rockets);
    // Mid-morning, so that a level can be played before midnight.
    Clock::SetWallMs(StartOfLocalDay() + 10 * 3'600'000);
  }

  static Json Task() { return User().Server()["dailyCollectData"]; }
  static int Coins() { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }
  void Finish(int rockets, bool won = true) {
    ReturnFromLevel({.gainStar = 0, .winFlag = won, .star = won ? 1 : 0, .dailyCollectNum = rockets});
  }
  // One minute into the next day, counted from the day that the clock shows now.
  static void PassMidnight() { Clock::SetWallMs(StartOfLocalDay() + kDayMillis + 60'000); }
};

TEST_F(DailyChallengeTest, RocketsFlyInUntilTheCoinsAreClaimedAndTheNextTaskComesAfterMidnight) {
  Start(12);
  Run("until daily_collect_btn\ntap daily_collect_btn\nuntil HallDailyCollectWindow/closeBtn");
  EXPECT_EQ(TextOf("HallDailyCollectWindow/slider"), "0/3");
  Run("tap HallDailyCollectWindow/closeBtn\ngone HallDailyCollectWindow");

  Finish(2);
  Run("until daily_collect_btn/collect_node\nexpect-text collect_text +2\ngone collect_node 3");
  DismissPopups();
  // A lost level flies no rockets and adds none, so the count stays at 2 instead of reaching 7.
  Finish(5, false);
  Run("wait 1\ngone collect_node 0");
  DismissPopups();
  EXPECT_EQ(Task().GetInt("hasCollectNum"), 2);

  // Two and four rockets pass the target of 3, so the window opens by itself. It then has no close
  // button and stays open on back, which leaves claiming as the way out.
  Finish(4);
  Run("until collect_node\ngone collect_node 3\nuntil HallDailyCollectWindow\ngone HallDailyCollectWindow/closeBtn 0");
  EXPECT_EQ(TextOf("HallDailyCollectWindow/slider"), "3/3") << "as far as the bar has come";
  Run("back\nwait 0.5\nuntil HallDailyCollectWindow 0");
  const int coins = Coins();
  Run("tap HallDailyCollectWindow/claim\ngone HallDailyCollectWindow");
  EXPECT_EQ(Coins(), coins + 100);
  DismissPopups();
  Revisit();
  DismissPopups();
  EXPECT_FALSE(IsShowing("daily_collect_btn"));

  PassMidnight();
  Revisit();
  DismissPopups();
  Run("until daily_collect_btn\ntap daily_collect_btn\nuntil HallDailyCollectWindow/closeBtn");
  EXPECT_EQ(TextOf("HallDailyCollectWindow/slider"), "0/3");
}

TEST_F(DailyChallengeTest, ATaskPastItsTargetShowsAllThatWasCounted) {
  Start(12);
  Task().Set("hasCollectNum", 5);
  Revisit();
  DismissUntil("HallDailyCollectWindow");
  EXPECT_EQ(TextOf("HallDailyCollectWindow/slider"), "5/3");
  Run("tap HallDailyCollectWindow/claim\ngone HallDailyCollectWindow");
}

TEST_F(DailyChallengeTest, AWinAfterMidnightEndsAnUnfinishedTaskAndFliesNothing) {
  Start(12);
  Finish(1);
  DismissPopups();
  PassMidnight();
  // The rocket won after midnight is neither added to yesterday's one nor counted for the new
  // task, which begins at 0/3.
  Finish(1);
  Run("wait 1\ngone collect_node 0");
  DismissPopups();
  Revisit();
  DismissPopups();
  Run("until daily_collect_btn\ntap daily_collect_btn\nuntil HallDailyCollectWindow/closeBtn");
  EXPECT_EQ(TextOf("HallDailyCollectWindow/slider"), "0/3");
  EXPECT_EQ(GameRunningData::Instance().lastHallData.hallDailyCollectData, 0);
}

}  // namespace
}  // namespace tovik
