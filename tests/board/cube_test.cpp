#include "framework/constants/notices/board.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

using Cubes = LevelTest;

TEST_F(Cubes, AGroupIsClearedAndItsColumnsFallPastHolesAndRefill) {
  Start(R"(goals redcube=5
           | o p #
           | p o y
           ---
           | g b y
           | # r g
           | r r b)");
  NoShuffles();
  Move(0, 0);

  EXPECT_EQ(Board(), "p p y\n# o g\ng b b\n");
  EXPECT_EQ(score, 30);
  EXPECT_EQ(Game().moveCount, 29);
  EXPECT_EQ(GoalLeft("SolidColor2"), 2);
  EXPECT_TRUE(Heard("item_cube"));
}

TEST_F(Cubes, ALoneCubeShakesAndAHoleDoesNothing) {
  // The two greens follow each other in the cell order, but do not touch.
  Start(R"(| g r #
           | b r y
           | y g b)");
  Tap(2, 2);
  EXPECT_FALSE(Heard("ui_invalid_click"));

  Tap(0, 2);
  Loop::Run(0.1);
  EXPECT_NE(Cell(0, 2)->shape->node->Rotation().z, 0);
  Loop::Run(0.3);
  EXPECT_EQ(Cell(0, 2)->shape->node->Rotation().z, 0);
  EXPECT_TRUE(Heard("ui_invalid_click"));
  EXPECT_EQ(Game().moveCount, 30);
}

TEST_F(Cubes, ASpecialCubeAnnouncesItsBreakOnceAndItsCellsNextCubeIsPlain) {
  Start(R"(| b g b
           | r r y)");
  NoShuffles();
  Cell(0, 0)->shape->isSpecial = true;
  int heard = 0;
  RegisterListener(NOTICE_CUBE_BE_USE_SPECIAL, Game().node, [&] { ++heard; });
  Move(1, 0);
  EXPECT_EQ(heard, 1);
  Move(0, 0);
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace tovik
