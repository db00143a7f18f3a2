/*
 * Checks what covers a cell: bubbles, cages and walls, each with its own answer to a kind of hit.
 * A cell keeps the cover in lockNode and the item in shape, so a strike may remove one, both or
 * neither, and the tests read them apart. In the board text a star stands for a bubble, a plus for
 * a cage and an at sign for a wall. Soap is tested here too because it spreads bubbles and adds
 * them to the goals.
 */
#include "rules/collectors/collect_item_manager.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

using Locks = LevelTest;

TEST_F(Locks, EachTakesItsOwnKindsOfHitAndSparesOrPassesOn) {
  // A cube hit through its bubble scores 500 + 10 and both go. A cage absorbs the hit it accepts,
  // so the item stays and nothing is scored, and the wall here survives a hit with its item.
  const struct {
    std::string_view cell;
    HitKind kind;
    bool lockStays, itemStays;
    int points;
  } cases[] = {
      {"r*", HitKind::ITEM, false, false, 510}, {"r*", HitKind::DISCO, false, false, 510},
      {"r*", HitKind::BE_HIT, true, true, 0},   {"so*", HitKind::PROP, true, false, 500},
      {"r+", HitKind::BE_HIT, false, true, 0},  {"r+", HitKind::PROP, false, true, 0},
      {"bo+", HitKind::ITEM, false, true, 0},   {"r+", HitKind::DISCO, true, true, 0},
      {"r+", HitKind::MIX, true, true, 0},      {"r@W", HitKind::PROP, true, true, 0},
  };
  for (const auto& [cell, kind, lockStays, itemStays, points] : cases) {
    SCOPED_TRACE(fmt::format("{} hit by {}", cell, static_cast<int>(kind)));
    Start(fmt::format("define W wall b 5\n| {} g g", cell));
    Strike(0, 0, {kind});
    EXPECT_EQ(!!Cell(0, 0)->lockNode, lockStays);
    EXPECT_EQ(!!Cell(0, 0)->shape, itemStays);
    EXPECT_EQ(score, points);
    // The codes that the cell keeps say what has gone.
    if (!lockStays) EXPECT_EQ(Cell(0, 0)->lockBit, -1);
    if (!itemStays) EXPECT_EQ(Cell(0, 0)->shapeBit, -1);
  }
}

TEST_F(Locks, ItemsFallThroughABubbleButHangInACageUntilItBreaks) {
  Start(R"(goals bubble=3 frame=2
           colors o
           | b  y+ g
           | p* g  g
           | r* r  y)");
  Move(1, 0);
  // The p leaves its bubble and lands on the floor, and b drops into the bubble, which has stayed
  // at (0, 1). The caged y hangs on row 2, so nothing can reach the gap below it.
  EXPECT_EQ(Board(), "o y+ g\nb* _ g\np g y\n");
  EXPECT_EQ(GoalLeft("Bubble"), 2);

  // The green at (2, 2) borders the cage and breaks it, and the yellow then falls one row into the
  // gap.
  Move(2, 1);
  EXPECT_EQ(Bit(1, 1), Const::BALL_YELLOW);
  EXPECT_FALSE(Cell(1, 2)->isCovered);
  EXPECT_EQ(GoalLeft("Cage"), 1);
}

TEST_F(Locks, ABubbleStaysInFrontOfWhatHasBeenHit) {
  for (const std::string_view item : {"wm", "lb", "oy"}) {
    SCOPED_TRACE(item);
    Start(fmt::format("| {0}* {0} r r", item));
    // The item takes the blow and the bubble remains, so lockNode is still there to compare with.
    for (const int column : {0, 1}) Strike(column, 0, {HitKind::ITEM});
    const int bubble = Cell(0, 0)->lockNode->ZIndex();
    EXPECT_LT(Cell(0, 0)->shape->ZIndex(), bubble);
    // One may be blown onto the other later.
    Loop::Run(2.1);
    EXPECT_EQ(Cell(1, 0)->shape->ZIndex(), Cell(0, 0)->shape->ZIndex());
  }
}

TEST_F(Locks, AWallGroupsPicturesFollowItsOutlineAndItsFirecrackerStandsOffItsMiddle) {
  Start(R"(define W wall r 3 0 1:-1
           | r@W g@W b@W
           | y@W p@W o
           | g   b   y)");
  Loop::Run(0.1);
  // Right ends reuse the left pictures mirrored. Each row is judged by its own length, so the
  // lower row's right end is at column 1 and the upper row's at column 2.
  const struct {
    int column, row;
    std::string_view picture;
    bool mirrored;
  } cases[] = {{0, 2, "dynamite-Wall_Top_Left", false},
               {1, 2, "dynamite-Wall_Top_Mid", false},
               {2, 2, "dynamite-Wall_Top_Left", true},
               {0, 1, "dynamite-Wall_Under_Left", false},
               {1, 1, "dynamite-Wall_Under_Left", true}};
  for (const auto& [column, row, picture, mirrored] : cases) {
    SCOPED_TRACE(fmt::format("wall at {} {}", column, row));
    const Ref<SpriteRenderer> sprite = Cell(column, row)->lockNode->sprite;
    EXPECT_EQ(LastSegment(sprite->GetSprite().Path()), ToLower(picture));
    EXPECT_EQ(sprite->FlipX(), mirrored);
  }
  // One cell right of the group's middle and one below.
  const Ref<CollectItem> firecracker = CollectItemManager::GetFirecracker().GetActiveItem(1);
  ASSERT_TRUE(firecracker);
  // The group spans columns 0 to 2 and rows 1 to 2, so its middle is (1, 1.5). The offset 1:-1
  // leads to (2, 0.5), halfway between these two cells.
  const Vec3 expected = (Cell(2, 1)->Position() + Cell(2, 0)->Position()) / 2;
  EXPECT_LT(Distance(firecracker->node->Position().Xy(), expected.Xy()), 0.01);
}

TEST_F(Locks, TheLastSoapsBubblesMustBePoppedBeforeTheLevelIsWon) {
  Start(R"(goals soap=1
           colors r
           | r r  r
           | r so r
           | r r  r)");
  Strike(1, 1, {HitKind::BE_HIT});
  // The level text asks for soap alone. The nine bubbles join the goals as soon as the soap is
  // struck, before they land, so the level cannot end in between.
  EXPECT_EQ(GoalLeft("Bubble"), 9);
  Settle();
  EXPECT_EQ(Count(Const::LOCK_BUBBLE), 9);
  ASSERT_FALSE(Game().IsFinish());

  // Red is the one refill colour, so the nine cells form a single group and one move pops every
  // bubble.
  Move(0, 0);
  EXPECT_EQ(GoalLeft("Bubble"), 0);
  EXPECT_TRUE(Game().IsFinish());
}

TEST_F(Locks, SoapSkipsHolesLocksGeneratorsAndCellsThatAwaitABubble) {
  Start("| #  r+ g\n| ha b  g\n| so so b");
  NoShuffles();
  Strike(0, 0, {HitKind::ITEM});
  Strike(1, 0, {HitKind::ITEM});
  Settle();
  // The two lower rows have six cells, and the hat's takes no bubble. The other five get one each,
  // although both soaps can reach several of them.
  EXPECT_EQ(Count(Const::LOCK_BUBBLE), 5);
  EXPECT_FALSE(Cell(0, 1)->lockNode);
}

}  // namespace
}  // namespace tovik
