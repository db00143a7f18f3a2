/*
 * Plays small boards written as text and checks how cubes are cleared, refilled, shaken and drawn.
 * Start lays out the board, then Move, Tap or a direct change to a cell acts on it, and the
 * expectations read the same running game. Columns count from the left and rows from the bottom,
 * so Cell(0, 0) is the first item of the last line.
 */
#include "board/core/slot_border.h"
#include "framework/constants/notices/board.h"
#include "rules/level/level.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

using Cubes = LevelTest;

TEST_F(Cubes, AGroupIsClearedAndItsColumnsFallPastHolesAndRefill) {
  // The lines above the dashes are the supply, used from the lowest up: column 1 loses two reds,
  // its b lands on the floor, and o and then p follow. In column 0 the g drops from row 2 past the
  // hole to row 0.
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
  // The shake is under way after 0.1 s and must be back at exactly zero by 0.4 s.
  Loop::Run(0.1);
  EXPECT_NE(Cell(0, 2)->shape->node->Rotation().z, 0);
  Loop::Run(0.3);
  EXPECT_EQ(Cell(0, 2)->shape->node->Rotation().z, 0);
  EXPECT_TRUE(Heard("ui_invalid_click"));
  EXPECT_EQ(Game().moveCount, 30);
}

TEST_F(Cubes, PicturesAreComposedFromTheirKindColourAndCount) {
  Start("| y y y y y y y cr g", 4);
  const auto picture = [](int column) { return Cell(column, 0)->shape->sprite->GetSprite().Path(); };
  EXPECT_EQ(picture(0), Sprite::Load("solidColorHint_Bomb_1").Path());
  EXPECT_EQ(picture(7), Sprite::Load("crate_red_1").Path());
  EXPECT_EQ(picture(8), Sprite::Load("solidColor4").Path());
  Cell(0, 0)->shape->SetGroupType(Const::GROUP_TYPE::NONE);
  EXPECT_EQ(picture(0), Sprite::Load("solidColor1").Path());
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
  // A blue cube has fallen into this cell by now. The count stays at 1 because the flag went with
  // the cube and not with the cell.
  Move(0, 0);
  EXPECT_EQ(heard, 1);
}

TEST_F(Cubes, ACellsBorderShowsOnlyThePiecesItsDescriptionNames) {
  Start("| r g\n| b y");
  const std::vector<Ref<SlotBorder>> borders = Game().node->GetAllInChildren<SlotBorder>();
  ASSERT_EQ(borders.size(), 4u);
  const auto shown = [](Ref<SlotBorder> border) {
    std::string pieces;
    for (int place = 0; place < SlotBorder::SPRITE_NUM; ++place) {
      pieces += border->node->Find(fmt::format("pieces/border{}", place))->IsActiveSelf() ? '+' : '.';
    }
    return pieces;
  };
  const auto named = [](const BorderStruct& description) {
    std::string pieces;
    for (const int piece : description.borders) pieces += piece >= 0 ? '+' : '.';
    return pieces;
  };
  const BorderStruct corner = LevelManager::CurrentLevel().borderFlags.at(0);
  EXPECT_EQ(shown(borders[0]), named(corner));
  BorderStruct edge;
  // Left is index 3, and the other entries keep their negative default, so just the fourth mark
  // becomes a plus.
  edge.borders[Const::BorderFlag::Left] = corner.borders[Const::BorderFlag::Left];
  borders[0]->SetBorder(edge);
  EXPECT_EQ(shown(borders[0]), "...+.....");
  borders[0]->SetBorder({});
  EXPECT_EQ(shown(borders[0]), ".........");
}

}  // namespace
}  // namespace tovik
