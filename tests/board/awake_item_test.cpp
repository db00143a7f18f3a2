/*
 * Checks the board items that change by themselves at the end of a move: growing jelly, items that
 * switch state and the climbing saucer. Each test loads a small level from text, makes moves on a
 * red pair that is kept apart by holes and refilled with red, and compares states, goals or rows.
 * The end of a move arrives as NOTICE_AWARE_SWITCH_STATE, which can come more than once, so
 * several tests send it again and expect a single step.
 */
#include "framework/constants/notices/board.h"
#include "framework/framework.h"
#include "rules/resources/shape_factory.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

class AwakeItems : public LevelTest {
 protected:
  /// A move on the pair in the first column, whose end is announced twice, as when a duck lands.
  static void PassMove() {
    Move(0, 0);
    SendNotification(NOTICE_AWARE_SWITCH_STATE);
    Settle();
  }
  // Finds the saucer by its goal type, so it suits levels that hold just one. Rows count from 0 at
  // the bottom.
  static int RowOfSaucer() { return LevelManager::GetShapeByGoalType(GoalTypeOf("Ufo"))->slot->Y; }
};

TEST_F(AwakeItems, OneJellyGrowsAfterAMoveThatRemovesNone) {
  Start(R"(colors r
           goals jelly=2
           | r # je g  b
           | r # g  je b)");
  Tap(0, 0);
  Loop::Run(1);
  EXPECT_EQ(Count(Const::BALL_JELLY), 2);
  // The goal rises from 2 to 3 as soon as growth begins, while the board still shows two jellies.
  EXPECT_EQ(GoalLeft("Jelly"), 3);
  Loop::Run(0.2);
  // A second notice in the middle of the growth must not start another one, or four jellies would
  // stand here instead of three.
  SendNotification(NOTICE_AWARE_SWITCH_STATE);
  Settle();
  EXPECT_EQ(Count(Const::BALL_JELLY), 3);

  Tap(0, 0);
  Settle();
  EXPECT_EQ(Count(Const::BALL_JELLY), 4);
}

TEST_F(AwakeItems, NoJellyGrowsAfterAMoveThatRemovesOneOrWithoutRoom) {
  for (const std::string_view rows : {"| r je # je\n| r g # g", "| r # bo je\n| r # je c1"}) {
    Start(fmt::format("goals jelly=5\n{}", rows));
    NoShuffles();
    Move(0, 0);
    EXPECT_EQ(GoalLeft("Jelly"), 3 + Count(Const::BALL_JELLY));
    // Growth raises the goal and the count by one each, so the equation above would still hold
    // after it. The sound is what tells that none took place.
    EXPECT_FALSE(Heard("item_ivy1"));
  }
}

TEST_F(AwakeItems, EachKindStepsOnceInAMove) {
  struct Case {
    std::string_view token;
    /// What hits it before the first move, if anything.
    std::optional<HitKind> hit;
    std::vector<int> statesAfterMoves;
  };
  // Potions step through the listed colours y, b, p as 16, 64, 256 and then wrap round. A red
  // potion, whose colour is not listed, goes to 64 as a yellow one would. Items marked + keep
  // their state through the move.
  const Case cases[] = {
      {"oy", HitKind::ITEM, {1, 0, 0}},
      {"oy", HitKind::PROP, {0, 0}},
      {"mo", HitKind::ITEM, {1, 0, 0}},
      {"mo", HitKind::PROP, {0, 0}},
      {"di", {}, {0, 1, 0}},
      {"dx", HitKind::ITEM, {1, 0}},
      {"poy", {}, {64, 256, 16}},
      {"por", {}, {64, 256}},
      {"di+", {}, {1}},
      {"poy+", {}, {16}},
  };
  for (const Case& kind : cases) {
    Start(fmt::format("colors r\npotions y b p\n| r # #\n| r # {}", kind.token));
    if (kind.hit) Strike(2, 0, {*kind.hit});
    std::vector<int> states;
    while (states.size() < kind.statesAfterMoves.size()) {
      PassMove();
      states.push_back(State(2, 0));
    }
    EXPECT_EQ(states, kind.statesAfterMoves) << kind.token;
  }
}

TEST_F(AwakeItems, AGroupOnTwoSidesCollectsThemInSoManyMoves) {
  // The number is the move that collects the item. The yellow potion turns blue after the first
  // move and red after the second, so only the third red group matches it. Touching the group on
  // two sides still counts once.
  const std::tuple<std::string_view, std::string_view, int> cases[] = {
      {"oy", "Oyster", 1}, {"mo", "Mole", 2}, {"di", "Diamond", 1}, {"dx", "Diamond", 2}, {"poy", "Potion", 3}};
  for (const auto& [token, goal, moves] : cases) {
    Start(fmt::format("colors r\npotions y b r\ngoals {}=2\n| r r\n| r {}", ToLower(goal), token));
    for (int move = 0; move < moves; ++move) {
      EXPECT_EQ(GoalLeft(goal), 2) << token;
      Move(0, 0);
    }
    EXPECT_EQ(GoalLeft(goal), 1) << token;
    EXPECT_EQ(score, 500 + 30 * moves) << token;
  }
}

TEST_F(AwakeItems, APotionThatNeverReachedACellBreaksAndCounts) {
  Start("potions y b\ngoals potion=2\n| r poy");
  const Ref<Shape> potion = ShapeFactory::GetShape(Const::ITEM_POTION | Const::BALL_BLUE);
  // This potion has no cell, so removing it has to work without one and still lower the goal from
  // 2 to 1.
  potion->Remove();
  Loop::Run(0.1);
  EXPECT_EQ(GoalLeft("Potion"), 1);
  EXPECT_TRUE(Heard("item_bulb_explode"));
}

TEST_F(AwakeItems, APropBreaksAShutDiamondAndTheOneThatReusesItStillSwitches) {
  Start("colors r\n| # # dx\n---\n| r # #\n| r # dx");
  Strike(2, 0, {HitKind::PROP});
  EXPECT_EQ(score, 500);
  Loop::Run(2);
  PassMove();
  EXPECT_EQ(State(2, 0), 1);
}

TEST_F(AwakeItems, ASaucerClimbsUnlessItFallsOrIsBlockedAndScoresOnTheFloor) {
  Start(R"(colors r
           goals ufo=2
           | # # c1
           | # # y
           | # # g
           | r # uf
           | r # b)");
  for (const int row : {2, 3, 3}) {
    PassMove();
    EXPECT_EQ(RowOfSaucer(), row);
  }
  // The saucer, c0000, has traded places with g and then y, and now stops below the crate, 4000.
  EXPECT_EQ(Board(), "# # 4000\n# # c0000\n# # y\nr # g\nr # b\n");

  for (const int row : {3, 2}) Strike(2, row, {HitKind::PROP});
  Strike(2, 4, {HitKind::PROP});
  Settle();
  for (const int row : {2, 3}) {
    PassMove();
    EXPECT_EQ(RowOfSaucer(), row) << "it rests for one move after a fall";
  }

  score = 0;
  for (const int row : {0, 1, 2}) Strike(2, row, {HitKind::PROP});
  Settle();
  // Three cubes give 30 and the saucer's arrival on the floor gives 2500.
  EXPECT_EQ(score, 30 + 2500);
  EXPECT_EQ(GoalLeft("Ufo"), 1);
}

TEST_F(AwakeItems, ASaucerWaitsForTheItemAboveToLand) {
  Start("| b b\n| uf g\n| y g");
  NoShuffles();
  Move(0, 2);
  // The pair above is cleared first, so the saucer can rise from row 1 to row 2 only by trading
  // places with the cube that falls in there.
  EXPECT_EQ(RowOfSaucer(), 2);
}

TEST_F(AwakeItems, TheEndOfAClimbDoesNotReleaseInputDuringAShuffle) {
  Start("colors r\n| # # y\n| r # uf\n| r # b");
  Tap(0, 0);
  Loop::Run(0.8);
  LevelManager::ShuffleAllCubes(true);
  Loop::Run(0.5);
  EXPECT_TRUE(Game().IsSwallowing());
  Settle();
}

TEST_F(AwakeItems, InputComesBackWhateverEndsAClimb) {
  constexpr std::string_view kLevel = "colors r\n| # # y\n| r # uf\n| r # b";
  Start(kLevel);
  Tap(0, 0);
  Loop::Run(0.5);
  ASSERT_TRUE(Game().IsSwallowing());

  // The level is loaded again while the climb still holds input, and the next tap has to work all
  // the same.
  Start(kLevel);
  Tap(0, 0);
  for (const int row : {0, 1}) Strike(2, row, {HitKind::ITEM});
  Settle();
  EXPECT_EQ(Count(Const::ITEM_HELICOPTER), 0);
}

}  // namespace
}  // namespace tovik
