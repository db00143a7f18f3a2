/*
 * Checks items that fill a block of two by two cells, and ducks, which are collected on the floor.
 * A large item belongs to its lower left cell, and the other three hold ITEM_PLACE shapes that
 * pass strikes and destruction on to it. State reads what is left of the item, and the count of
 * places shows whether the whole block went with it.
 */
#include "board/core/pile_item.h"
#include "framework/constants/notices/board.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

// Builds hits that carry a source or a colour, because large items treat hits differently by where
// they come from and what colour they have.
class LargeItems : public LevelTest {
 protected:
  static Hit BlastFrom(int column, int row) { return {HitKind::ITEM, Const::ITEM_ROCKET, Cell(column, row)}; }
  static Hit Group(int color) { return {HitKind::BE_HIT, color}; }
};

TEST_F(LargeItems, ADuckIsUnharmedAndTheLastMoveWaitsForItsCollection) {
  Start(R"(moves 1
           goals duck=2
           | du3 du
           | rv  g
           | r   b)");
  // Items are named by their cell, nine to a column, and the floor of a column with a duck is marked.
  EXPECT_EQ(Cell(1, 1)->shape->node->name, "cube10");
  for (const int column : {0, 1}) EXPECT_TRUE(Cell(column, 0)->node->Find("effect_toyhorse_arrow")) << column;
  // With this duck out of the way, the score holds one duck: 250 for the rocket, 10 for the red
  // cube and 2500 for the duck that rides down column 0.
  Cell(1, 2)->shape->Destroy();
  int ducksAtRest = -1;
  RegisterListener(
      NOTICE_FALL_FINISH, Game().node, [&] { ducksAtRest = Count(Const::BALL_DUCK); }, true);
  Move(0, 1);
  EXPECT_EQ(ducksAtRest, 1);
  EXPECT_EQ(GoalLeft("Duck"), 1);
  EXPECT_EQ(score, 250 + 10 + 2500);
}

TEST_F(LargeItems, AGiantDuckFallsAsOneAndOnlyWhenBothColumnsAreFree) {
  for (const int first : {0, 1}) {
    Start(R"(goals giantduck=2
             | _  _
             | gd _
             | r  b
             | r  b)");
    NoShuffles();
    Move(first, 0);
    // In the printed codes, 10000 is the duck's own cell and a0000 a place. It stays on row 2,
    // since one column below it is still full.
    EXPECT_EQ(Board(), first == 0 ? "a0000 a0000\n10000 a0000\n_ b\n_ b\n" : "a0000 a0000\n10000 a0000\nr _\nr _\n");

    Strike(1 - first, 1, {HitKind::ITEM});
    Settle();
    // One cube is left under the duck, so it has come down by one row and its places have moved
    // with it.
    EXPECT_EQ(Bit(0, 1), Const::ITEM_DUCK4);
    for (const auto& [column, row] : {std::pair(0, 2), {1, 1}, {1, 2}}) EXPECT_EQ(Bit(column, row), Const::ITEM_PLACE);

    Strike(1 - first, 0, {HitKind::ITEM});
    Settle();
    EXPECT_EQ(Count(Const::ITEM_PLACE), 0);
    EXPECT_EQ(GoalLeft("GiantDuck"), 1);
    EXPECT_EQ(score, 40 + 10000);
  }
}

TEST_F(LargeItems, APopcornMachineTakesOneBlastFromEachSource) {
  Start(R"(goals giantpinata=2
           | rh _  _ r
           | y  gp _ r)");
  for (const auto& [column, row, placeId] : {std::tuple(1, 1, 0), {2, 0, 1}, {2, 1, 2}}) {
    const Ref<PlaceShape> place = Cell(column, row)->shape.As<PlaceShape>();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->placeId, placeId);
    // A place reports the position of the item it belongs to and not that of its own cell.
    EXPECT_EQ(place->GetPosition(), Cell(1, 0)->shape->GetPosition());
  }
  Move(3, 0);
  Tap(0, 1);
  Loop::Run(1);
  Strike(2, 0, BlastFrom(0, 1));
  EXPECT_EQ(State(1, 0), 2);
  Loop::Run(1);
  // The same source counts again after a further second, taking the state from 2 to 1.
  Strike(2, 0, BlastFrom(0, 1));
  EXPECT_EQ(State(1, 0), 1);

  score = 0;
  Strike(2, 1, {HitKind::PROP});
  EXPECT_EQ(score, 5000);
  EXPECT_EQ(Count(Const::ITEM_PLACE), 0);
  EXPECT_EQ(GoalLeft("GiantPinata"), 1);
}

TEST_F(LargeItems, ATrayLosesOneBottleOfTheGroupsColourInEachMove) {
  Start(R"(goals soda=20
           | _  _ _  _ y
           | t4 _ tr _ y)");
  for (const int color : {Const::BALL_PURPLE, Const::BALL_RED, Const::BALL_RED, Const::BALL_BLUE}) {
    for (const int column : {1, 3}) Strike(column, 1, Group(color));
  }
  // The low part counts the bottles left and the higher bits name their colours. Red has taken bit
  // 32, and the second red and the blue find that this move's bottle is already gone.
  EXPECT_EQ(State(0, 0), 3 | 16 | 64 | 128);
  EXPECT_EQ(State(2, 0), 3 | 32);
  // A tray of one colour has a look of its own, whose last bottle goes first.
  const Ref<Node> redTray = Cell(2, 0)->shape->node->FindDeep("sodaDan2");
  EXPECT_TRUE(redTray->IsActiveSelf());
  EXPECT_FALSE(Cell(2, 0)->shape->node->FindDeep("soda4")->IsActiveSelf());
  EXPECT_EQ(redTray->Find("popsicle_bing1")->Get<SpriteRenderer>()->GetSprite(), Sprite::Load("soda_bottle_2"));
  EXPECT_FALSE(redTray->Find("popsicle_bing4")->IsActiveSelf());

  Move(4, 0);
  Strike(0, 0, Group(Const::BALL_BLUE));
  EXPECT_EQ(State(0, 0), 2 | 16 | 128);
  // Both hits name the same source cell, so the tray loses one bottle and not two.
  for (const int column : {2, 3}) Strike(column, 0, BlastFrom(4, 0));
  EXPECT_EQ(State(2, 0), 2 | 32);

  for (int hit = 0; hit < 2; ++hit) Strike(0, 0, {HitKind::PROP});
  // Destroying a place takes the tray with it. Its last two bottles count for the goal, 20 - 8 =
  // 12, but not for the score, which has six.
  Cell(3, 1)->shape->Destroy();
  EXPECT_EQ(Count(Const::ITEM_PLACE), 0);
  EXPECT_EQ(GoalLeft("Soda"), 12);
  EXPECT_EQ(score, 6 * 1000 + 20);
}

TEST_F(LargeItems, AToyStandLosesAToyForEachBorderingCell) {
  Start(R"(goals can=20
           | r r  b b  b
           | r _  _ _  _
           | r ts _ ts _)");
  // The group meets the stand at three borders: (0, 0), (0, 1) and (1, 2). Three of nine toys go,
  // and the DISCO strike after it takes none, which leaves 6.
  Move(0, 0);
  Strike(1, 0, {HitKind::DISCO});
  EXPECT_EQ(State(1, 0), 6);
  for (int hit = 0; hit < 6; ++hit) Strike(2, 1, {HitKind::ITEM});
  EXPECT_EQ(Count(Const::ITEM_PLACE), 3);

  // The second stand's nine toys count for the goal, 20 - 18 = 2, without scoring.
  Cell(4, 1)->shape->Destroy();
  EXPECT_EQ(GoalLeft("CanToss"), 2);
  EXPECT_EQ(score, 9 * 250 + 40);
}

}  // namespace
}  // namespace tovik
