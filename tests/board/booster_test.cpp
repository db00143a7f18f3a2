/*
 * Checks rockets, bombs and disco balls: when a group leaves one, what each one and each pair
 * clears and scores, in which order things happen, and what is drawn. Most tests place items on a
 * nine by nine field without pairs, where the cells cleared can be worked out exactly, and then
 * tap one. Move lets the board come to rest before the checks, while Tap with Loop::Run stops in
 * the middle of an action. Several tests also make sure that falling and input are released
 * afterwards.
 */
#include "engine/effects/particle_emitter.h"
#include "framework/constants/notices/board.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

struct Placed {
  int column, row;
  std::string token;
};

/// Nine by nine cubes without a pair, of which 27 are red, refilled with orange ones.
std::string FieldWith(const std::vector<Placed>& items) {
  // No purple cube is placed or dropped, so the goal cannot be met and the level does not end
  // during a test.
  std::string text = "goals purplecube=1\ncolors o\n";
  // The first line of text is the top of the board, so rows are written from 8 down to 0.
  for (int row = 8; row >= 0; --row) {
    text += '|';
    for (int column = 0; column < 9; ++column) {
      const auto item = std::ranges::find_if(items, [&](auto& at) { return at.column == column && at.row == row; });
      // Cells side by side or above each other differ by one in column + row and so get different
      // colours: (0, 0) is r, while (1, 0) and (0, 1) are g.
      text += ' ' + (item != items.end() ? item->token : std::string(1, "rgb"[(column + row) % 3]));
    }
    text += '\n';
  }
  return text;
}

class Boosters : public LevelTest {
 protected:
  void StartField(const std::vector<Placed>& items) {
    Start(FieldWith(items));
    NoShuffles();
  }
};

TEST_F(Boosters, LargeGroupsShowAndLeaveTheBoosterThatThePlayersLevelAllows) {
  const struct {
    // At level 4, five cubes earn a rocket, seven a bomb and nine a disco ball. Lower levels get
    // the best one they allow: nine cubes give a bomb at level 3, a rocket at level 2 and nothing
    // at level 1.
    int level, size, booster;
  } cases[] = {{4, 4, 0},      {4, 5, 0x1000}, {4, 6, 0x1000}, {4, 7, 0x2000}, {4, 8, 0x2000},
               {4, 9, 0x3000}, {1, 9, 0},      {2, 9, 0x1000}, {3, 9, 0x2000}};
  for (const auto& [level, size, booster] : cases) {
    SCOPED_TRACE(fmt::format("{} cubes at level {}", size, level));
    std::string row = "colors o\n|";
    for (int column = 0; column < 9; ++column) row += column < size ? " b" : " y";
    Start(row, level);
    EXPECT_EQ(Cell(0, 0)->shape->groupType, booster);

    Move(2, 0);
    // Without a booster the tapped cell is refilled, and orange is the only colour that drops.
    EXPECT_EQ(Cell(2, 0)->shape->typeBit, booster != 0 ? booster : Const::BALL_ORANGE);
    EXPECT_EQ(score, 10 * size);
    if (booster == Const::ITEM_DISCO) EXPECT_EQ(Bit(2, 0), Const::ITEM_DISCO | Const::BALL_BLUE);
    if (level == 2) EXPECT_EQ(Bit(2, 0), 0x1001) << "the lesson's rocket is horizontal";
  }
}

TEST_F(Boosters, EachBoosterAndPairClearsItsCellsForItsScore) {
  // Cubes are the cleared cells less the placed items. Two rockets clear a row and a column, 9 + 9
  // - 1 = 17, less 2 gives 15. Two bombs clear 7 by 7, less 2 gives 47. A rocket with a bomb
  // clears three rows and three columns, 27 + 27 - 9 = 45, less 2 gives 43.
  const struct {
    std::string_view name;
    std::vector<Placed> items;
    int cubes, points;
  } cases[] = {
      {"rocket", {{4, 4, "rh"}}, 8, 250},
      {"rocket over a hole", {{4, 8, "rv"}, {4, 3, "#"}}, 7, 250},
      {"bomb", {{4, 4, "bo"}}, 8, 500},
      {"bomb in a corner", {{0, 0, "bo"}}, 3, 500},
      {"disco ball", {{4, 4, "dr"}}, 27, 1000},
      {"disco ball of an absent colour", {{4, 4, "dy"}}, 0, 1000},
      {"a rocket sets off a bomb", {{4, 4, "rh"}, {7, 4, "bo"}}, 13, 750},
      {"two rockets", {{4, 4, "rh"}, {5, 4, "rh"}}, 15, 1000},
      {"two bombs", {{4, 4, "bo"}, {5, 4, "bo"}}, 47, 2000},
      {"a bomb after them is small again", {{4, 4, "bo"}}, 8, 500},
      {"rocket and bomb", {{4, 4, "rv"}, {5, 4, "bo"}}, 43, 750},
      {"rocket and bomb in a corner", {{0, 0, "rv"}, {1, 0, "bo"}}, 30, 750},
      {"only the strongest two of three", {{4, 4, "rv"}, {5, 4, "bo"}, {6, 4, "bo"}}, 46, 2250},
      {"two disco balls", {{4, 4, "dr"}, {5, 4, "dg"}}, 79, 10000},
      {"and a third, which only bursts", {{0, 0, "dr"}, {1, 0, "dg"}, {8, 8, "do"}}, 78, 11000},
      {"a copying ball without cubes", {{4, 4, "dy"}, {5, 4, "rh"}}, 0, 3000},
      {"disco ball and bomb", {{4, 4, "bo"}, {5, 4, "dy"}, {0, 0, "y"}, {8, 8, "y"}}, 6, 2500 + 2 * 500},
  };
  for (const auto& [name, items, cubes, points] : cases) {
    SCOPED_TRACE(name);
    StartField(items);
    Move(items[0].column, items[0].row);
    EXPECT_EQ(score, points + 10 * cubes);
    EXPECT_EQ(Game().moveCount, 29);
    // An underscore stands for an empty cell, so the board must have refilled completely.
    EXPECT_EQ(Board().find('_'), std::string::npos);
  }
}

TEST_F(Boosters, MergingCubesSlideWithAGlowEachIntoTheTappedCell) {
  StartField({{0, 0, "y"}, {1, 0, "y"}, {2, 0, "y"}, {3, 0, "y"}, {4, 0, "y"}});
  Tap(0, 0);
  // Stops during the slide, while the five glows still exist. Once the board has settled none may
  // be left behind.
  Loop::Run(0.15);
  const Ref<Node> board = Cell(0, 0)->node->Parent();
  int glows = 0;
  for (const Ref<Node> child : board->Children()) {
    const Ref<SpriteRenderer> picture = child->name == "CubeGlow" ? child->Get<SpriteRenderer>() : nullptr;
    if (!picture) continue;
    ++glows;
    EXPECT_EQ(picture->GetSprite().Path(), Sprite::Load("CubeGlow").Path());
    EXPECT_EQ(child->Layer(), RenderLayer::Item);
    EXPECT_FLOAT_EQ(child->Scale().x, 1);
  }
  EXPECT_EQ(glows, 5);
  Settle();
  EXPECT_EQ(std::ranges::count(board->Children(), "CubeGlow", &Node::name), 0);
  EXPECT_EQ(Util::ShapeTypeByBit(Bit(0, 0)), Const::ITEM_ROCKET);
}

TEST_F(Boosters, BombWithRocketScoresTheRocketFirstAndItsBorrowedRocketCountsForNoGoal) {
  Start("goals rocket=3 bomb=3\ncolors o\n| rv bo g b r g b r g");
  NoShuffles();
  std::vector<int> credits;
  const Ref<Node> listener = Node::Create("listener");
  RegisterListener(NOTICE_ADD_SCORE, listener, [&](int points) { credits.push_back(points); });
  Move(0, 0);
  ASSERT_GE(credits.size(), 2u);
  // The order matters as well as the sum: 250 for the rocket comes first, then 500 for the bomb.
  EXPECT_EQ(credits[0], 250);
  EXPECT_EQ(credits[1], 500);
  // The pair fires more rockets than were placed, yet each goal drops by one only, from 3 to 2.
  EXPECT_EQ(GoalLeft("Rocket"), 2);
  EXPECT_EQ(GoalLeft("Bomb"), 2);
}

TEST_F(Boosters, TwoBombsShakeTheSceneOnceBothHaveBeenScored) {
  Start("colors o\n| bo bo g b r g b r g");
  NoShuffles();
  std::vector<std::string> heard;
  const Ref<Node> listener = Node::Create("listener");
  RegisterListener(NOTICE_ADD_SCORE, listener, [&](int points) { heard.push_back(std::to_string(points)); });
  RegisterListener(NOTICE_SCENE_SHAKE, listener, [&](Const::ShakeType) { heard.emplace_back("shake"); });
  Move(0, 0);
  ASSERT_GE(heard.size(), 3u);
  // The pair's 2000 points arrive as 1500 and 500, and the shake has to come after both.
  EXPECT_EQ(std::vector(heard.begin(), heard.begin() + 3), (std::vector<std::string>{"1500", "500", "shake"}));
}

TEST_F(Boosters, ARocketClearsOutwardsAndNothingFallsUntilItEnds) {
  StartField({{0, 0, "rh"}});
  Tap(0, 0);
  // The rocket starts after 0.25 s and takes 0.07 s for each cell. The half step puts the clock
  // between the clearing of column 4 and that of column 5.
  Loop::Run(0.25 + 3.5 * 0.07);
  EXPECT_TRUE(Cell(4, 0)->IsEmpty());
  EXPECT_FALSE(Cell(5, 0)->IsEmpty());
  // Cubes stand above this cell, yet it stays empty, because the rocket holds back falling until
  // its flight ends.
  EXPECT_TRUE(Cell(1, 0)->IsEmpty());
  EXPECT_TRUE(Game().IsSwallowing());

  Loop::Run(5 * 0.07 + 0.03);
  EXPECT_FALSE(Cell(1, 0)->IsEmpty());
  EXPECT_FALSE(Game().IsSwallowing());
}

TEST_F(Boosters, CopiesGoOffFromTheTopLeftAndInputWaitsForTheLast) {
  StartField({{4, 4, "dy"}, {5, 4, "bo"}, {0, 0, "y"}, {8, 8, "y"}, {0, 8, "y"}});
  std::vector<std::pair<int, double>> fired;
  RegisterListener(NOTICE_PROP_USE, Game().node, [&](Const::PropType use) {
    if (use != Const::PropType::UseBomb) return;
    EXPECT_TRUE(Game().IsSwallowing());
    // The bomb has just left the cell that it holds.
    for (const Ref<Slot> cell : LevelManager::slots) {
      // A cell that is empty but cannot be fallen into is one that a bomb going off still holds,
      // which tells this copy from the others.
      if (cell->IsEmpty() && !cell->CanFallIn()) fired.emplace_back(cell->index, Clock::Time());
    }
  });
  Tap(4, 4);
  const double tapped = Clock::Time();
  Settle();

  ASSERT_EQ(fired.size(), 3u);
  // The index counts up each column: 9 * column + row. So 8 is the top left, 80 the top right and
  // 0 the bottom left, which is the expected order.
  EXPECT_EQ(fired[0].first, 8);
  EXPECT_EQ(fired[1].first, 80);
  EXPECT_EQ(fired[2].first, 0);
  EXPECT_NEAR(fired[0].second - tapped, 0.3 + 2.45 + 0.8, 0.05);
  EXPECT_NEAR(fired[2].second - fired[1].second, 0.3, 0.04);
}

TEST_F(Boosters, OtherBlastsLeaveADiscoBallsCubesToIt) {
  StartField({{4, 4, "dy"}, {0, 0, "bo"}, {1, 0, "y"}});
  Tap(4, 4);
  Strike(0, 0, {HitKind::PROP});
  Loop::Run(1);
  EXPECT_TRUE(Cell(0, 1)->IsEmpty());
  // The bomb at (0, 0) cleared (0, 1) but not this yellow cube beside it, because the disco ball
  // has already claimed it.
  EXPECT_EQ(Bit(1, 0), Const::BALL_YELLOW);
  Settle();
  EXPECT_EQ(Count(Const::BALL_YELLOW), 0);
}

TEST_F(Boosters, TheMoveEndsWhateverIsTakenAwayOnTheWay) {
  const struct {
    std::string_view name;
    std::vector<Placed> items;
    // Seconds from the tap to the strike, chosen so that the item is taken away while the action
    // still counts on it.
    double after;
    int struckColumn;
  } cases[] = {
      {"the tapped cube of a merge", {{0, 0, "y"}, {1, 0, "y"}, {2, 0, "y"}, {3, 0, "y"}, {4, 0, "y"}}, 0.1, 0},
      {"one of two sliding boosters", {{0, 0, "bo"}, {1, 0, "rv"}}, 0.1, 1},
      {"a cross before it starts", {{0, 0, "rh"}, {1, 0, "rv"}}, 0.5, 0},
      {"the only cube to be copied", {{0, 0, "dy"}, {1, 0, "rv"}, {5, 0, "y"}}, 0.4, 5},
  };
  for (const auto& [name, items, after, struckColumn] : cases) {
    SCOPED_TRACE(name);
    StartField(items);
    Tap(0, 0);
    Loop::Run(after);
    Strike(struckColumn, 0, {HitKind::PROP});
    // The board has to come to rest although the cube or booster it was waiting for is gone; a
    // hold left behind would keep it busy.
    EXPECT_NO_THROW(Settle());
    EXPECT_EQ(Game().moveCount, 29);
  }
}

TEST_F(Boosters, OnlyTheBurstOfADiscoBallTakesItsColour) {
  StartField({{2, 2, "dr"}, {6, 6, "dr"}});
  // The hit carries the colour of a yellow disco ball, but the burst has to show the red of the
  // ball that was struck.
  Strike(2, 2, {HitKind::ITEM, Const::ITEM_DISCO | Const::BALL_YELLOW});
  Strike(6, 6, {HitKind::TOUCH});
  Loop::Run(0.1);
  const Color red = Const::SHAPE_COLOR.at(Const::ITEM_DISCO | Const::BALL_RED);
  const auto redParticles = [&](std::string_view effect) {
    int found = 0, tinted = 0;
    Scene::Root()->FindIf([&](Node& node) {
      if (node.name != effect || !node.IsActiveInHierarchy()) return false;
      ++found;
      for (const Ref<ParticleEmitter> emitter : node.GetAllInChildren<ParticleEmitter>()) {
        tinted += emitter->GetColor() == red;
      }
      // Answering false even on a match makes the search visit the whole tree, so every active
      // copy of the effect is counted.
      return false;
    });
    EXPECT_GT(found, 0) << effect;
    return tinted;
  };
  EXPECT_GT(redParticles("effect_discoball_dudur_01"), 0);
  EXPECT_EQ(redParticles("effect_discoball_dudur"), 0);
  EXPECT_EQ(redParticles("effect_disco_light"), 0);
}

TEST_F(Boosters, BlastsAndBreaksMoveWithTheBoardAndBlastsAreDrawnOverItsItems) {
  const struct {
    std::vector<Placed> items;
    std::string_view effect;
    float after;
    RenderLayer layer;
  } cases[] = {{{{4, 4, "rh"}}, "effect_rocket_fly_leftright", 0.1f, RenderLayer::Item},
               {{{4, 4, "rv"}, {5, 4, "rv"}}, "effect_rocket_cross_fly", 0.9f, RenderLayer::Item},
               {{{4, 4, "dr"}, {5, 4, "dg"}}, "effect_disco&disco_shiyong", 0.4f, RenderLayer::Item},
               {{{4, 4, "y"}, {5, 4, "y"}}, "effectBreak", 0.1f, RenderLayer::Chip}};
  for (const auto& [items, effect, after, layer] : cases) {
    SCOPED_TRACE(effect);
    StartField(items);
    Tap(4, 4);
    Loop::Run(after);
    // Looking only among the board's children proves the effect is attached there, and so moves
    // along with the board.
    const std::vector<Ref<Node>> onBoard = Cell(4, 4)->node->Parent()->Children();
    const auto shown = std::ranges::find_if(
        onBoard, [&](Ref<Node> child) { return child->name == effect && child->IsActiveInHierarchy(); });
    ASSERT_NE(shown, onBoard.end());
    EXPECT_EQ((*shown)->Layer(), layer);
    EXPECT_NEAR(Distance((*shown)->Position(), Cell(4, 4)->Position()), 0, 1.01f);
    Settle();
  }
}

TEST_F(Boosters, ABombThatAMergeHitReachesStaysAndHoldsNothing) {
  Start("| r r bo g g");
  // A refused hit must not leave a hold on falling, which the check of IsBusy below would show.
  EXPECT_FALSE(Cell(2, 0)->shape->Use({HitKind::MIX}));
  EXPECT_EQ(Bit(2, 0), Const::ITEM_BOMB);
  EXPECT_FALSE(FallManager::IsBusy());
}

TEST_F(Boosters, ADockedBoosterThatRefusesANeighbourHitHoldsNothing) {
  Start("| r r bo g g");
  Cell(2, 0)->_isDock = true;
  // Move waits for the board to rest, so it would not finish properly if the refusing bomb kept
  // its cell held.
  Move(0, 0);
  EXPECT_EQ(Bit(2, 0), Const::ITEM_BOMB);
}

}  // namespace
}  // namespace tovik
