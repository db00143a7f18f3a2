/*
 * Checks items that hand out other items when struck: how many they give, when they close, and how
 * their throws and flights count towards goals and the end of a level. Strike hits a single cell
 * without spending a move, while Move plays a group. Throws take time, so the tests run the loop
 * or settle the board before they read the landed items. CUProp is true while such an item is
 * still open.
 */
#include "framework/constants/notices/board.h"
#include "level_screens/win/win_sequence.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

using Generators = LevelTest;

TEST_F(Generators, FishShareTheBubbleGoalThrowOnceForAGroupAndClose) {
  Start(R"(goals bubble=3
           colors o
           | b  r y #
           | f> r g f<
           | r  r y #)");
  NoShuffles();
  // The four reds touch the fish from two cells, (0, 0) and (1, 1), yet one bubble is thrown,
  // since a group counts once.
  Move(1, 0);
  EXPECT_EQ(Count(Const::LOCK_BUBBLE), 1);

  for (int blast = 0; blast < 3; ++blast) Strike(0, 1, {HitKind::ITEM});
  EXPECT_TRUE(Cell(0, 1)->shape->CUProp) << "open until its last bubble is down";
  Settle();
  EXPECT_EQ(Count(Const::LOCK_BUBBLE), 3);
  EXPECT_FALSE(Cell(0, 1)->shape->CUProp);

  // The right fish has thrown nothing itself. It closes at this notice because the shared goal of
  // three has been met by the left one.
  SendNotification(NOTICE_AWARE_SWITCH_STATE);
  EXPECT_FALSE(Cell(3, 1)->shape->CUProp);
}

TEST_F(Generators, AFishWithNowhereToThrowKeepsItsBubble) {
  Start("goals bubble=1\n| f> r+");
  // The cage on the other cell leaves no target, so this strike gives nothing away. The next one
  // breaks the cage, and the third can then place the bubble.
  Strike(0, 0, {HitKind::ITEM});
  Strike(1, 0, {HitKind::ITEM});
  Strike(0, 0, {HitKind::ITEM});
  Loop::Run(1.5);
  EXPECT_EQ(Board(), "9000 r*\n");
}

TEST_F(Generators, TheBalloonMakerThrowsWhatTheBoardLacks) {
  Start(R"(goals balloon=10
           | r  r  r  r  r
           | g  g  g  g  g
           | ba ba ba ba bm)");
  NoShuffles();
  // Four balloons already lie on the board, so a goal of ten leaves six to make, however many
  // blows follow.
  for (int blast = 0; blast < 8; ++blast) Strike(4, 0, {HitKind::PROP});
  Settle();
  EXPECT_EQ(Count(Const::ITEM_BALLOON), 10);
  EXPECT_FALSE(Cell(4, 0)->shape->CUProp);
}

TEST_F(Generators, ABalloonSparesTheBoosterThatHasTakenItsCell) {
  Start("goals balloon=1\n| bm r r");
  Strike(0, 0, {HitKind::PROP});
  // The strike marks its target with isChoose while the balloon is in flight. Putting a bomb there
  // forces the balloon to find the other red cell.
  Cell(Cell(1, 0)->isChoose ? 1 : 2, 0)->ReplaceShape(Const::ITEM_BOMB);
  Settle();
  EXPECT_EQ(Count(Const::ITEM_BOMB), 1);
  EXPECT_EQ(Count(Const::ITEM_BALLOON), 1);
}

TEST_F(Generators, AHatGivesACarrotForEachBorderingCellUntilTheMoveOfTheLast) {
  // The purple goal cannot be met with red refills, so the level stays open after the carrots are
  // collected and the last move can still be played.
  Start(R"(goals carrot=4 purplecube=1
           colors r
           | y  r
           | ha r
           | r  r)");
  // Four reds give 40 points, and two of them, at (0, 0) and (1, 1), border the hat, which gives
  // two carrots at 500 each.
  Move(1, 0);
  EXPECT_EQ(GoalLeft("Carrot"), 2);
  EXPECT_EQ(score, 40 + 2 * 500);

  score = 0;
  // Two carrots are still wanted, but a third strike in the same move scores as well. The hat
  // closes after that, so the later move earns just its three cubes.
  for (int cell = 0; cell < 3; ++cell) Strike(0, 1, {HitKind::BE_HIT});
  EXPECT_EQ(score, 3 * 500);
  Loop::Run(3);
  EXPECT_EQ(GoalLeft("Carrot"), 0);
  EXPECT_FALSE(Cell(0, 1)->shape->CUProp);

  score = 0;
  Move(1, 0);
  EXPECT_EQ(score, 30);
}

TEST_F(Generators, AllBirdHousesBurstAtTheLastBirdWhichStillWinsTheLastMove) {
  Start(R"(moves 1
           goals bird=2
           | bh bh bh
           | r  r  g)");
  // The two reds border the first two houses. The third borders neither, and goes because the goal
  // of two birds has been reached.
  Tap(0, 0);
  Loop::Run(0.1);
  EXPECT_EQ(Count(Const::ITEM_BIRDHOUSE), 0);
  Settle();
  EXPECT_EQ(GoalLeft("Bird"), 0);
  EXPECT_TRUE(Loop::RunUntil([] { return Game().Topic<WinSequence>().HasWon(); }, 2));
}

TEST_F(Generators, PaperPlanesStrikeGoalCellsOnTime) {
  Start("goals frame=3\n| pp r+ g+ b+ y y");
  Strike(0, 0, {HitKind::BE_HIT});
  Strike(0, 0, {HitKind::ITEM});
  EXPECT_EQ(score, 50);
  // The first plane lands between 2.25 s and 2.4 s after the strikes, so these short runs bracket
  // its arrival.
  Loop::Run(2.25);
  EXPECT_EQ(GoalLeft("Cage"), 3);
  Loop::Run(0.15);
  EXPECT_EQ(GoalLeft("Cage"), 2);
  Loop::Run(0.15);
  EXPECT_EQ(Count(Const::ITEM_PAPERPLANE), 0);
}

TEST_F(Generators, TheLastMoveWaitsForPlanesAndIsWonOrLostAfterThem) {
  for (const int crates : {1, 2}) {
    // Holes keep the crate away from both groups, so a plane must have struck it. A goal of 1 is
    // then met and won, while a goal of 2 leaves 1 and is lost.
    Start(fmt::format("moves 2\ngoals crate={}\ncolors p\n| pp r r # b b # c2", crates));
    NoShuffles();
    Move(1, 0);
    Tap(4, 0);
    ASSERT_TRUE(Loop::RunUntil([] { return Game().IsFinish(); }, 10));
    EXPECT_EQ(GoalLeft("Crate"), crates - 1);
    EXPECT_EQ(Game().Topic<WinSequence>().HasWon(), crates == 1);
  }
}

TEST_F(Generators, WithoutGoalsAPlaneTakesACubeAndWithoutCubesItStays) {
  Start("colors o\n| pp r");
  NoShuffles();
  Strike(0, 0, {HitKind::PROP});
  Loop::Run(3);
  EXPECT_EQ(score, 50 + 10);
  EXPECT_EQ(Board(), "o o\n");
  EXPECT_FALSE(Cell(1, 0)->isChoose);
}

}  // namespace
}  // namespace tovik
