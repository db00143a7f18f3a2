/*
 * Checks the two collectors that are filled by cubes of a colour: firecrackers, which free a group
 * of walls, and blasters, which clear the line ahead. Levels define them by letter with a
 * direction or wall, a colour and an amount. A tap supplies the cubes; once the amount is reached
 * the collector holds back falling until it has gone off. The tests measure that wait, look at the
 * board afterwards, and check that winning and losing respect it.
 */
#include "board/collectors/firecracker.h"
#include "board/core/collect_item.h"
#include "level_screens/win/win_sequence.h"
#include "rules/collectors/collect_item_manager.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

class Collectors : public LevelTest {
 protected:
  // Steps frame by frame and counts each as a sixtieth of a second. It gives up after 600 frames
  // and then returns 10, which the callers' expected times rule out.
  static double SecondsUntil(const std::function<bool()>& happens) {
    int frames = 0;
    for (; !happens() && frames < 600; ++frames) Loop::Step();
    return frames / 60.;
  }
};

TEST_F(Collectors, AFirecrackerFreesItsWholeGroupAfterItsLastCube) {
  // The group's outline has two top left corners.
  Start(R"(define W wall r 3
           define V wall b 3
           colors r
           | r b@W g   b@W y@V
           | r y@W p@W y@W y@V)");
  EXPECT_FALSE(Cell(1, 0)->shape->node->IsActiveSelf());
  Move(0, 0);
  Loop::Run(2);
  // Each move brings two red cubes, and three are needed. After the first, all five W walls and
  // both V walls still stand.
  EXPECT_EQ(Count(Const::LOCK_WALL), 7);

  Tap(0, 0);
  // Falling stops when the firecracker is full, so the time measured further down starts there and
  // not at the tap.
  SecondsUntil([] { return !FallManager::CanFall(); });
  EXPECT_TRUE(Game().IsSwallowing());
  // Only the spark of the firecracker that goes off comes to the front.
  const auto sparks = [] {
    std::vector<RenderLayer> layers;
    for (const Ref<Firecracker> firecracker : Game().ballRoot->GetAllInChildren<Firecracker>()) {
      EXPECT_EQ(firecracker->node->Layer(), RenderLayer::Default);
      layers.push_back(firecracker->node->FindDeep("spark")->Layer());
    }
    return layers;
  };
  EXPECT_EQ(std::ranges::count(sparks(), RenderLayer::Hinder), 1);
  // Its counting figure gives way to the one that winds up, which takes the fuse along.
  const auto windingUp = [] {
    return std::ranges::count_if(Game().ballRoot->GetAllInChildren<Firecracker>(), [](Ref<Firecracker> firecracker) {
      return firecracker->node->FindDeep("spark")->Parent()->name == "0" &&
             !firecracker->node->FindDeep("gather")->IsActiveSelf();
    });
  };
  EXPECT_EQ(windingUp(), 1);
  // The five W walls go together, which leaves the two V walls waiting for blue.
  EXPECT_NEAR(SecondsUntil([] { return Count(Const::LOCK_WALL) == 2; }), 1.75, 0.04);
  EXPECT_EQ(std::ranges::count(sparks(), RenderLayer::Hinder), 1);
  Settle();
  EXPECT_EQ(Board(), "r b g b y@\nr y p y y@\n");
  EXPECT_TRUE(Cell(1, 0)->shape->node->IsActiveSelf());
  EXPECT_FALSE(CollectItemManager::CanBeCollected(1));
}

TEST_F(Collectors, AFirecrackerDrawsJustOverTheHighestRowOfItsWalls) {
  // The group's first wall stands in its lower row.
  Start(R"(define W wall r 3
           colors r
           | g   b@W y@W
           | b@W y@W g)");
  const auto firecrackers = Game().ballRoot->GetAllInChildren<Firecracker>();
  ASSERT_EQ(firecrackers.size(), 1u);
  EXPECT_GT(Cell(1, 1)->lockNode->ZIndex(), Cell(0, 0)->lockNode->ZIndex());
  // The wall in the upper row has the higher index. Taking it from the first wall, at (0, 0),
  // would draw the firecracker too low.
  EXPECT_EQ(firecrackers[0]->ZIndex(), Cell(1, 1)->lockNode->ZIndex() + 1);
  EXPECT_FLOAT_EQ(firecrackers[0]->node->Position().z, -2);
}

TEST_F(Collectors, AGoalMetWhileTheFuseBurnsWinsThoughNothingFalls) {
  Start("goals frame=1\ndefine W wall r 2\n| r r # b@W g+");
  Tap(0, 0);
  SecondsUntil([] { return !FallManager::CanFall(); });
  // Breaks the frame while the fuse burns. That meets the goal, but the win has to wait about 1.75
  // s for the firecracker.
  Strike(4, 0, {HitKind::PROP});
  EXPECT_NEAR(SecondsUntil([] { return Game().IsFinish(); }), 1.75, 0.2);
}

TEST_F(Collectors, TheLastMoveWaitsForTheFuseAndIsWonOrLostAfterIt) {
  for (const int ducks : {1, 2}) {
    // The freed duck falls one cell to the floor and counts after the only move is spent. With one
    // duck wanted that wins, with two it loses.
    Start(fmt::format("moves 1\ngoals duck={}\ndefine W wall r 2\ncolors p\n| # # du@W\n| r r _", ducks));
    Tap(0, 0);
    ASSERT_TRUE(Loop::RunUntil([] { return Game().IsFinish(); }, 10));
    EXPECT_EQ(GoalLeft("Duck"), ducks - 1);
    EXPECT_EQ(Game().Topic<WinSequence>().HasWon(), ducks == 1);
  }
}

TEST_F(Collectors, ABlasterClearsTheLineAheadInEveryDirectionAndPlayGoesOn) {
  const struct {
    std::string_view direction, rows;
    int cleared;
  } cases[] = {
      {"up", "| b y y\n| b+ y y\n| _ y y\n| A y y\n| b r r", 2},
      {"down", "| b y y\n| _ y y\n| A y y\n| b* y y\n| b r r", 2},
      {"left", "| b # b A _ b\n| y y y y r r", 2},
      {"right", "| b A _ b b # #\n| y y y y y r r", 2},
      {"right", "| b b b b A _\n| y y y y r r", 0},
  };
  for (const auto& [direction, rows, cleared] : cases) {
    SCOPED_TRACE(rows);
    Start(fmt::format("goals bluecube=9\ncolors p\ndefine A {} r 2\n{}", direction, rows));
    NoShuffles();
    Tap(LevelManager::gridWidth - 1, 0);
    SecondsUntil([] { return !FallManager::CanFall(); });
    EXPECT_NEAR(SecondsUntil([] { return Count(Const::ITEM_CHAMPAGNE) == 0; }), 1.7, 0.05);
    Settle();
    EXPECT_EQ(GoalLeft("SolidColor3"), 9 - cleared);
    EXPECT_EQ(Count(Const::ITEM_PLACE) + Count(Const::LOCK_FRAME) + Count(Const::LOCK_BUBBLE), 0);
    // Only the two tapped cubes score; those cleared by the line still count for the goal but
    // bring no points.
    EXPECT_EQ(score, 20);
  }
}

TEST_F(Collectors, ABlasterStandsOverBothOfItsCellsWhicheverWayItFaces) {
  for (const std::string_view direction : {"up", "down", "left", "right"}) {
    SCOPED_TRACE(direction);
    Start(fmt::format("define A {} r 2\ncolors p\n| g b\n| A g", direction));
    // The second cell lies above or to the right of the first, whichever of the two ways along
    // that line the blaster faces.
    const Ref<Slot> second = direction == "up" || direction == "down" ? Cell(0, 1) : Cell(1, 0);
    const Vec3 middle = (Cell(0, 0)->Position() + second->Position()) / 2;
    const Vec3 step = second->Position() - Cell(0, 0)->Position();
    const Vec3 collectAt = Item<CollectItem>(0, 0)->CollectPosition();
    EXPECT_LT(std::hypot(collectAt.x - middle.x, collectAt.y - middle.y), 0.16 * std::hypot(step.x, step.y));
  }
}

TEST_F(Collectors, BlastersFillInOrderIgnoreHitsAndAreWaitedForOnTheLastMove) {
  Start(R"(moves 1
           goals bluecube=1
           define A up r 4 2
           define B up r 2 1
           colors p
           | y b y y y
           | _ _ g g g
           | A B r r r)");
  // Both cells of B are hit before it is filled, and neither hit may damage it or add to its
  // count.
  for (const int row : {0, 1}) Strike(1, row, {HitKind::PROP});
  Move(2, 0);
  // B has order 1 and takes two of the three red cubes. A gets the third, so 3 of its 4 are left:
  // 32 for red, with the 3 in the bits from 12 up.
  EXPECT_EQ(State(0, 0), 32 | 3 << 12);
  EXPECT_TRUE(Loop::RunUntil([] { return Game().Topic<WinSequence>().HasWon(); }, 2)) << FallManager::Unfinished();
}

TEST_F(Collectors, ALineSetsOffBoostersAndBlastersAndTakesWallsWithTheirFirecracker) {
  Start(R"(goals bluecube=9
           define A right r 2
           define B up g 5
           define W wall y 5
           colors p
           | # # b b  #
           | r r _ y  #
           | A _ B rv y@W)");
  NoShuffles();
  Move(0, 1);
  // The line along the bottom sets off B, whose own line takes the blue cube in column 2, and the
  // upright rocket, which takes the one in column 3.
  EXPECT_EQ(GoalLeft("SolidColor3"), 7);
  EXPECT_EQ(Count(Const::ITEM_CHAMPAGNE) + Count(Const::LOCK_WALL), 0);
  // B and the firecracker are gone without having got their five cubes, so their colours must no
  // longer be asked for.
  for (const int color : {0, 3}) EXPECT_FALSE(CollectItemManager::CanBeCollected(color));
}

}  // namespace
}  // namespace tovik
