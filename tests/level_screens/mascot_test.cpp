/*
 * Tests the mascot, whose meter fills with matched cubes and, when full, lets it throw a bomb at a
 * goal. Side levels set the meter up in the level text and throw at once, while main levels take
 * it from the ads configuration and ask for an advertisement first. StartSide and StartMain
 * prepare these two cases, after which moves are played and the counter, the board and the open
 * windows are checked. Two further tests follow the mascot's moods and the offer of extra moves
 * near the end of a level.
 */
#include "ads/config/ads_config_model.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/play.h"
#include "framework/framework.h"
#include "level_screens/win/win_sequence.h"
#include "rules/mascot/tovik_skill_collect.h"
#include "tests/support/level_test.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

class LevelMascot : public LevelTest {
 protected:
  void SetUp() override {
    Start("| r r");
    driver.Run("native all accept\nnet on");
    // Until the load that failed offline is tried again.
    Loop::Run(11);
  }

  void StartSide(int bombType, std::string_view level) {
    // The flag has to stand before Start, so that the level is loaded as a side level.
    KvConst::isInSideLevel = true;
    Start(fmt::format("skill ReadyCount=2 ReleaseCount=3 BombType={} GoalName=redcubegoal\ncolors p\n{}", bombType,
                      level));
    NoShuffles();
  }

  /// A main level whose meter four cubes fill.
  void StartMain(std::string_view level) {
    // A main level's meter comes from this setting, so it is written before the level starts.
    driver.Run(
        R"(set ads_config displayConfig.TovikSkillConfig.MainTovikSkill {"rate":1,"ReadyCount":2,"ReleaseCount":4,"levelcount":1})");
    Start(level, 40);
    Loop::Run(2);
  }

  // The mood is told by the name of the animation clip being played.
  static std::string_view Mood() { return Game().info->FindDeep("tovik")->Get<Animator>()->CurrentClip(); }
  static int PlayTimes(std::string_view placement) { return GetModel<AdsConfigModel>().PlayTimes(placement); }

  Driver driver;
};

TEST_F(LevelMascot, InASideLevelTheFullMeterThrowsItsKindOfBombAtAGoal) {
  // The throw covers 13 or 9 cells. The middle one is the crate aimed at, so 12 or 8 of the 24
  // frames around it disappear, leaving 12 or 16.
  for (const auto& [bombType, cells] : {std::pair(1, 13), std::pair(2, 9)}) {
    StartSide(bombType, R"(goals crate=1 orangecube=1
                           | g+ g+ g+ g+ g+ # r b
                           | g+ g+ g+ g+ g+ # r b
                           | g+ g+ c3 g+ g+ # r b
                           | g+ g+ g+ g+ g+ # # #
                           | g+ g+ g+ g+ g+ # # #)");
    // Blue cubes do not count towards a meter set to red, so it still asks for 3. The three red
    // ones tapped next fill it exactly.
    Move(7, 2);
    driver.Run("expect-text goalCount 3");
    Tap(6, 2);
    ASSERT_TRUE(Loop::RunUntil(TovikSkillCollect::IsBombInAir, 3));
    EXPECT_TRUE(Game().IsSwallowing());
    EXPECT_EQ(Mood(), "skill_throw");
    Settle();
    EXPECT_EQ(Count(Const::LOCK_FRAME), 24 - (cells - 1));
    // One hit takes the crate from c3 to state 2. The counter then starts afresh at 3.
    EXPECT_EQ(State(2, 2), 2);
    driver.Run("expect-text goalCount 3");
  }
}

TEST_F(LevelMascot, TheLastMoveWaitsForTheBomb) {
  // The only move goes into filling the meter, so the level can be won only if the bomb still
  // lands before the level is given up.
  StartSide(1, "moves 1\ngoals crate=1\n| c1 # r r r");
  Move(2, 0);
  EXPECT_TRUE(Loop::RunUntil([] { return Game().Topic<WinSequence>().HasWon(); }, 1));
}

TEST_F(LevelMascot, AMoveIsOverThoughItsCubesWereStillFlyingToTheMeter) {
  StartSide(1, "| # c3 c3\n| # r rh");
  // The rocket clears its row and with it a single red cube, so the counter goes from 3 to 2.
  Move(2, 0);
  driver.Run("expect-text goalCount 2");
  EXPECT_FALSE(Game().GetIsBusy());
}

TEST_F(LevelMascot, WithNothingToAimAtPlayGoesOn) {
  // The crates are no goal here and no carrot is on the board. The full meter is emptied without a
  // throw, and the input stays free.
  StartSide(1, "goals carrot=1\n| c3 c3 c3\n| # # #\n| r r r");
  Move(0, 0);
  EXPECT_FALSE(Game().IsSwallowing());
  driver.Run("expect-text goalCount 3");
}

TEST_F(LevelMascot, InAMainLevelTheBombCostsAnAdvertisementAndIsOfferedUnaskedOnce) {
  // Four red cubes fill the meter of four, and as red is the only colour, the same cell can be
  // played again.
  constexpr auto kLevel = "goals crate=2\ncolors r\n| c1 # # c1 # r r r r";
  StartMain(kLevel);
  Move(5, 0);
  driver.Run("tap TovikSkillAdWindow/closeButton");
  Move(5, 0);
  EXPECT_FALSE(IsWindowOpen("TovikSkillAdWindow"));
  EXPECT_EQ(GoalLeft("Crate"), 2);

  // After the window was declined, the button still leads to the same offer.
  driver.Run("tap adBtn");
  driver.Run("tap watch");
  ASSERT_TRUE(Loop::RunUntil(TovikSkillCollect::IsBombInAir, 3));
  // The level's one throw is spent from the wind-up on: nothing flies to the meter any more.
  EXPECT_FALSE(TovikSkillCollect::MatchCollect(GoalTypeOf("SolidColor2")));
  Settle();
  // One advertisement buys one throw, so one of the two crates is left.
  EXPECT_EQ(GoalLeft("Crate"), 1);
  EXPECT_EQ(PlayTimes("MainTovikSkill"), 1);
  driver.Run("gone TovikSkillCollect 0.1");

  // Starting the level once more does not bring the window back unasked; only the button offers
  // the bomb.
  Start(kLevel, 40);
  Move(5, 0);
  EXPECT_FALSE(IsWindowOpen("TovikSkillAdWindow"));
  driver.Run("until adBtn 1");
}

TEST_F(LevelMascot, TheLastMoveThatFillsTheMeterOffersTheBombByItsButtonBesideTheOutOfMovesWindow) {
  StartMain("moves 1\ngoals crate=2\ncolors r\n| c1 # # c1 # r r r r");
  Move(5, 0);
  driver.Run("until GameNoMovesWindow 3");
  EXPECT_FALSE(IsWindowOpen("TovikSkillAdWindow"));
  // The window never opened, so its one unasked showing is not used up.
  EXPECT_FALSE(GetModelData(ModelName::kUserInfo).GetBool("game", "tovikSkillHasShow"));
  driver.Run("until adBtn 1");
}

TEST_F(LevelMascot, ItWorriesFailsRecoversAndCheers) {
  Start("moves 4\ngoals crate=1\ncolors r\n| r r # c1", 5);
  const auto expectMood = [](std::string_view clip) {
    EXPECT_TRUE(Loop::RunUntil([&] { return Mood() == clip; }, 4)) << Mood() << " in place of " << clip;
  };
  Move(0, 0);
  expectMood("worried_idle");
  // Three more moves use up the four.
  for (int move = 0; move < 3; ++move) Move(0, 0);
  expectMood("fail_idle2");
  SendNotification(NOTICE_TRY_AGAIN);
  expectMood("worried_finish");
  // Striking the last crate meets the goal, and the cheer follows when the fall is reported
  // finished.
  Strike(3, 0, {HitKind::PROP});
  SendNotification(NOTICE_FALL_FINISH);
  expectMood("chui_idle");
}

TEST_F(LevelMascot, TheLastMovesOfferLeavesByItselfAndPaysOnlyForAWatchedAdvertisement) {
  const struct {
    std::string_view outcome;
    // The offer comes with five moves left, and an accepted advertisement adds three: 5 + 3 = 8. A
    // cancelled one is counted but pays nothing, and a failed one is not counted either.
    int moves, counted;
  } cases[] = {{"accept", 8, 1}, {"cancel", 5, 1}, {"fail", 5, 0}, {"", 5, 0}};
  for (const auto& [outcome, moves, counted] : cases) {
    SCOPED_TRACE(outcome);
    const int before = PlayTimes("MainLastFive");
    Start("moves 6\ncolors r\n| r r", 20);
    Loop::Run(2);
    Move(0, 0);
    ASSERT_TRUE(IsWindowOpen("GameLastFiveADMoves"));
    // Left alone, the window must still be open after 6.6 seconds and close shortly afterwards by
    // itself.
    Loop::Run(outcome.empty() ? 6.6 : 1);
    ASSERT_TRUE(IsWindowOpen("GameLastFiveADMoves"));
    if (!outcome.empty()) {
      driver.Run(fmt::format("native ad {}", outcome));
      driver.Run("tap watch");
    }
    driver.Run("gone GameLastFiveADMoves 0.3");
    Loop::Run(4);
    EXPECT_EQ(Game().moveCount, moves);
    EXPECT_EQ(PlayTimes("MainLastFive") - before, counted);
  }
}

}  // namespace
}  // namespace tovik
