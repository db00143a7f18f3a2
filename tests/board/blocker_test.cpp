/*
 * Checks how items that block cells take hits, what they pay and how they look while damaged.
 * Levels are built from text, then hit either by a real move beside the item or by Strike with a
 * chosen kind of hit, which allows several hits within one move. Results are read from cell
 * states, goals and score, and for formations of tiles from the four quarter nodes that draw each
 * tile. Random outcomes are checked over many items or by range.
 */
#include <gmock/gmock.h>

#include "tests/support/level_test.h"

namespace tovik {
namespace {

class Blockers : public LevelTest {
 protected:
  /// The item stands at (1, 0). Each tap on (0, 0) clears three red cubes, two of which border it.
  void StartAmongRed(std::string_view token, std::string_view goal) {
    Start(fmt::format("colors r\ngoals {}=5\n| r r\n| r {}", goal, token));
  }

  /// A quarter of a formation's tile: 0 upper left, then clockwise.
  static Ref<Node> Quarter(int column, int row, int index) {
    // The index relies on the order of the children under "quarters", which has to stay clockwise.
    return Cell(column, row)->shape->node->FindDeep("quarters")->Children().at(index);
  }
  static std::string Piece(int column, int row, int index) {
    return Quarter(column, row, index)->Get<SpriteRenderer>()->GetSprite().Path();
  }
};

constexpr Hit kBlast{HitKind::ITEM};

TEST_F(Blockers, EachKindLosesOneLayerToAGroupInEachMove) {
  struct Case {
    std::string_view token, goal, goalName;
    /// Its state code before each move.
    std::vector<int> states;
    /// Without the cubes' 30 in each move. Some kinds pay for the second bordering cell, which they refuse.
    int points;
  };
  // Coloured kinds carry their colour in the state: 1 | 32 is one layer in red. Points are the
  // total for all moves, so the penguin's 2000 is 500 for each of its four layers, while the
  // crate's three layers bring 500 together.
  const Case cases[] = {
      {"c3", "crate", "Crate", {3, 2, 1}, 500},
      {"cr", "coloredcrate", "ColoredCrate", {1 | 32}, 500},
      {"pe", "penguin", "Penguin", {4, 3, 2, 1}, 2000},
      {"bs", "hanoi", "Hanoi", {4, 3, 2, 1}, 2000},
      {"wm", "watermelon", "WaterMelon", {3, 2, 1}, 1500},
      {"br", "barrel", "Barrel", {3, 2, 1}, 0},
      {"ho", "honey", "Honey", {0, 1}, 500},
      {"lb", "lightbulb", "LightBulb", {0, 1}, 500},
      {"gi", "gift", "Gift", {0, 1}, 500},
      {"eg", "easteregg", "EasterEgg", {0, 1 | 32}, 500},
      {"ba", "balloon", "Balloon", {0}, 500},
      {"bar", "colorballoon", "ColoredBalloon", {32}, 500},
  };
  for (const Case& kind : cases) {
    SCOPED_TRACE(kind.token);
    StartAmongRed(kind.token, kind.goal);
    for (const int state : kind.states) {
      ASSERT_TRUE(Cell(1, 0)->IsHinder());
      EXPECT_EQ(State(1, 0), state);
      // The goal stays at 5 through the damage and drops only when the last layer goes.
      EXPECT_EQ(GoalLeft(kind.goalName), 5);
      Move(0, 0);
    }
    EXPECT_FALSE(Cell(1, 0)->IsHinder());
    EXPECT_EQ(GoalLeft(kind.goalName), 4);
    // Each move clears three cubes for 30. Four moves on the penguin score 2120, of which 120 is
    // taken off here.
    EXPECT_EQ(score - 30 * std::ssize(kind.states), kind.points);
  }
}

TEST_F(Blockers, SomeIgnoreGroupsButNoneABlast) {
  for (const auto& [token, points] : {std::pair("pi", 1000), {"mc", 1000}, {"cb", 500}, {"bag", 500}}) {
    SCOPED_TRACE(token);
    StartAmongRed(token, "crate");
    Move(0, 0);
    Strike(1, 0, {HitKind::DISCO});
    // Only the cubes have scored, so neither the group nor the DISCO hit had an effect. The
    // exchange also resets the score, which lets the last check see the blast's points alone.
    EXPECT_EQ(std::exchange(score, 0), 30);
    Strike(1, 0, {HitKind::PROP});
    EXPECT_TRUE(Cell(1, 0)->IsEmpty());
    EXPECT_EQ(score, points);
  }
}

TEST_F(Blockers, NeitherABlastNorAWrongColourUsesUpTheMovesHit) {
  Start("| c3 cr");
  // The neighbour's hit takes one layer and the blast another within the same move, from 3 to 1.
  for (const Hit& hit : {Hit{HitKind::BE_HIT, Const::BALL_RED}, kBlast}) Strike(0, 0, hit);
  EXPECT_EQ(State(0, 0), 1);

  Strike(1, 0, {HitKind::BE_HIT, Const::BALL_BLUE});
  EXPECT_FALSE(Cell(1, 0)->IsEmpty());
  // The blue hit was refused without using up the crate's hit for this move, so red still breaks
  // it at once.
  Strike(1, 0, {HitKind::BE_HIT, Const::BALL_RED});
  EXPECT_TRUE(Cell(1, 0)->IsEmpty());
}

TEST_F(Blockers, ABlastPaintsAnEggInTheColourOfADroppedCube) {
  // Green is the only cube among the things that drop, so the painted colour is certain: 128, with
  // 1 for the cracked state.
  Start("colors g ba du\ngoals easteregg=3\n| eg eg");
  Strike(0, 0, kBlast);
  Strike(0, 0, {HitKind::BE_HIT, Const::BALL_RED});
  EXPECT_EQ(State(0, 0), 128 | 1);
  // The red hit before left the green egg alone and this one breaks it. Destroying the unpainted
  // egg counts too, which takes the goal from 3 to 1.
  Strike(0, 0, {HitKind::BE_HIT, Const::BALL_GREEN});
  Cell(1, 0)->shape->Destroy();
  EXPECT_EQ(GoalLeft("EasterEgg"), 1);
}

TEST_F(Blockers, HoneySticksOnceHitAndAGiftBoxFallsOnceOpen) {
  Start(R"(| ho ho gi gi
           | r  r  r  r)");
  NoShuffles();
  // Only columns 1 and 3 are hit before the cubes below go. The hit honey then stays in row 1
  // while the other falls, and with gift boxes it is the other way round: the opened one falls and
  // the shut one stays.
  for (const int column : {1, 3}) Strike(column, 1, kBlast);
  for (int column = 0; column < 4; ++column) Strike(column, 0, kBlast);
  Settle();
  EXPECT_EQ(Bit(0, 0), Const::ITEM_HONEY);
  EXPECT_EQ(Bit(1, 1), Const::ITEM_HONEY);
  EXPECT_EQ(Bit(2, 1), Const::ITEM_RINGBOX);
  EXPECT_EQ(Bit(3, 0), Const::ITEM_RINGBOX);
}

TEST_F(Blockers, ABarrelLeavesTheBoosterThatItsGroupWeighs) {
  // Weights of 0 rule a booster out and the huge weight leaves room only for disco balls. When no
  // weight is above 0, as in the last case, all three kinds can appear.
  const std::pair<std::string_view, std::set<int>> cases[] = {
      {"r:0,b:2,d:0", {Const::ITEM_BOMB}},
      {"d:2000000000,r:-4,b", {Const::ITEM_DISCO | Const::BALL_BLUE}},
      {"r:0", {Const::ITEM_ROCKET, Const::ITEM_BOMB, Const::ITEM_DISCO | Const::BALL_BLUE}},
  };
  for (const auto& [weights, expected] : cases) {
    // Three rows of nine make 27 barrels, which gives each of the three boosters ample chance to
    // turn up in the last case.
    Start(fmt::format("colors b\ngroup 9 barrel={0} br\n{1}{1}{1}", weights, "| ? ? ? ? ? ? ? ? ?\n"));
    std::set<int> left;
    for (const Ref<Slot> cell : LevelManager::slots) {
      for (int hit = 0; hit < 3; ++hit) LevelManager::TryUseShape(cell, kBlast);
      left.insert(cell->ShapeBit());
    }
    EXPECT_EQ(left, expected) << weights;
  }
}

TEST_F(Blockers, AStoneTakesEveryHitAndItsFormationGoesUpInWaves) {
  Start(R"(moves 1
           goals stone=3
           | r r  #  #  st
           | r st st st #)");
  // A stone takes five hits. This one, Destroy and the two blasts make four, and the group cleared
  // by the tap deals the fifth.
  Strike(1, 0, {HitKind::DISCO});
  Cell(1, 0)->shape->Destroy();
  for (int hit = 0; hit < 2; ++hit) Strike(1, 0, kBlast);
  Tap(0, 0);
  // The stone that was hit goes first, which leaves 3 of 4, and the next one follows in a later
  // wave, leaving 2.
  for (const int left : {3, 2}) {
    Loop::Run(0.05);
    EXPECT_EQ(Count(Const::ITEM_STONE), left);
    EXPECT_FALSE(Game().IsFinish()) << "the last move is judged only after the last wave";
    Loop::Run(0.25);
  }
  Settle();
  // The stone at (4, 1) touches the others only at a corner, so it belongs to another formation
  // and stays.
  EXPECT_EQ(Count(Const::ITEM_STONE), 1);
  EXPECT_EQ(GoalLeft("Stone"), 0);
  EXPECT_EQ(score, 4 * 500 + 30);
}

TEST_F(Blockers, AStonesCrackTurnsWithItsHolderAtRandom) {
  std::string rows;
  for (int row = 0; row < 5; ++row) rows += "| st st st st st st st\n";
  Start(rows + "| r r b b g g y");
  Loop::Run(0.1);
  int cracks = 0, turned = 0;
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->ShapeBit() != Const::ITEM_STONE) continue;
    const Ref<Node> crack = cell->shape->node->FindDeep("crackSpr");
    if (!crack->IsActiveSelf()) continue;
    ++cracks;
    // The turn belongs to the parent node. The crack itself has to stay at 0, or the two angles
    // would add up.
    EXPECT_FLOAT_EQ(crack->Rotation().z, 0);
    if (crack->Parent()->Rotation().z != 0) ++turned;
  }
  // Which of the 35 stones show a crack is random, so only the limits are checked: some, but not
  // all.
  EXPECT_GT(cracks, 0);
  EXPECT_GT(turned, 0);
  EXPECT_LT(cracks, 35);
}

TEST_F(Blockers, AStonesDamageSitsLowerByTheLayersLeft) {
  Start("| r st");
  const Ref<Node> damage = Cell(1, 0)->shape->node->FindDeep("stateSpr");
  EXPECT_FALSE(damage->IsActiveSelf());
  // Indexed by 4 - layersLeft, so the first hit, with four layers left, expects -0.1 and the
  // second -0.2.
  const float heights[] = {-0.1f, -0.2f, -0.15f, -0.1f};
  for (int layersLeft = 4; layersLeft > 0; --layersLeft) {
    Strike(1, 0, kBlast);
    EXPECT_TRUE(damage->IsActiveSelf());
    EXPECT_EQ(damage->LocalPosition(), Vec3(0, heights[4 - layersLeft]));
    const float turn = damage->Rotation().z;
    if (layersLeft == 4) {
      // The first damage picture gets a random turn in whole degrees, from -70 up to but not
      // including 70.
      EXPECT_TRUE(turn >= -70 && turn < 70 && turn == std::round(turn)) << turn;
    } else {
      EXPECT_EQ(turn, 1) << layersLeft;
    }
  }
}

TEST_F(Blockers, ABillboardCountsEachTileOnceAndLeavesWithTheLast) {
  Start(R"(goals billboard=9
           | #  #  #  bb
           | bb bb bb #
           | bb bb bb #)");
  for (int tile = 0; tile < 6; ++tile) {
    EXPECT_EQ(Count(Const::ITEM_BOARD), 7);
    // Each tile is struck twice, but the second strike must not count: after tile 0 the goal is 8,
    // not 7.
    for (int hit = 0; hit < 2; ++hit) Strike(tile % 3, tile / 3, {HitKind::DISCO});
    EXPECT_EQ(GoalLeft("Billboard"), 8 - tile);
    if (tile < 5) EXPECT_EQ(State(tile % 3, tile / 3), 1);
  }
  // The six joined tiles stay on the board until the last one is hit and then leave together. The
  // seventh touches them only at a corner and remains.
  EXPECT_EQ(Count(Const::ITEM_BOARD), 1);
  EXPECT_EQ(score, 3000);
}

TEST_F(Blockers, AFormationTurnsAtItsInnerCornersAndSetsItsUpperQuartersLower) {
  /// The tile in the middle turns inwards at its upper left and lower left quarters.
  struct Case {
    std::string_view token, upperCorner, lowerCorner;
  };
  for (const Case& kind :
       {Case{"bb", "Billboard_C_Up", "Billboard_C_Down"}, Case{"st", "stone_conner_A", "stone_conner_B"}}) {
    SCOPED_TRACE(kind.token);
    Start(fmt::format("| r  {0}\n| {0} {0}\n| r  {0}", kind.token));
    Loop::Run(0.1);
    EXPECT_THAT(Piece(1, 1, 0), testing::EndsWith(ToLower(kind.upperCorner)));
    EXPECT_EQ(Quarter(1, 1, 0)->LocalPosition(), Vec3(-0.5f, 0.4f));
    // The corner picture of the middle tile reaches into its neighbours, so the quarter it would
    // cover there is switched off.
    EXPECT_FALSE(Quarter(1, 2, 3)->IsActiveSelf()) << "under the upper corner";
    EXPECT_THAT(Piece(1, 1, 3), testing::EndsWith(ToLower(kind.lowerCorner)));
    EXPECT_EQ(Quarter(1, 1, 3)->LocalPosition(), Vec3(-0.5f, -0.6f));
    EXPECT_FALSE(Quarter(0, 1, 2)->IsActiveSelf()) << "under the lower corner";
    if (kind.token == "bb") {
      EXPECT_EQ(Cell(1, 1)->shape->node->FindDeep("bottomSprite")->LocalPosition(), Vec3(0, 0.48f));
    }

    EXPECT_NEAR(Quarter(1, 1, 1)->LocalPosition().y, 0.15f, 1e-5) << "the formation goes on above";
    EXPECT_NEAR(Quarter(1, 2, 0)->LocalPosition().y, 0.25f, 1e-5) << "nothing above";
    EXPECT_NEAR(Quarter(1, 0, 1)->LocalPosition().y, 0.15f, 1e-5) << "nothing beside";
  }
}

TEST_F(Blockers, ALoneStoneShowsItsOuterCornersAndATileUnderALeftCornerGivesWay) {
  Start("| st");
  Loop::Run(0.1);
  // In the order of Quarter: the lower right corner has no picture of its own here but shows the
  // lower left one flipped.
  const std::pair<std::string_view, bool> corners[] = {
      {"stone_t_l", false}, {"stone_t_r", false}, {"stone_d_l", true}, {"stone_d_l", false}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(Piece(0, 0, i), testing::EndsWith(corners[i].first)) << i;
    EXPECT_EQ(Quarter(0, 0, i)->Get<SpriteRenderer>()->FlipX(), corners[i].second) << i;
  }

  // The upper left quarter of the tile at (1, 0) lies under the inner corner of the tile to its left.
  for (const std::string_view token : {"bb", "st"}) {
    Start(fmt::format("| {0} r\n| {0} {0}", token));
    Loop::Run(0.1);
    EXPECT_EQ(Quarter(0, 0, 1)->LocalPosition(), Vec3(0.5f, 0.4f)) << token;
    if (token == "bb") {
      EXPECT_FALSE(Quarter(1, 0, 0)->IsActiveSelf());
    } else {
      // The stone's quarter gives way by moving down to 0.15, where the billboard's is hidden.
      EXPECT_NEAR(Quarter(1, 0, 0)->LocalPosition().y, 0.15f, 1e-5);
    }
  }
}

TEST_F(Blockers, ACutMelonShowsItsNextPictureWhenThatCutsTimeIsUp) {
  StartAmongRed("wm", "watermelon");
  const Ref<SpriteRenderer> melon = Cell(1, 0)->shape->sprite;
  Strike(1, 0, {HitKind::ITEM});
  EXPECT_FALSE(melon->node->IsActiveSelf());
  // The next picture is already set while the melon is hidden, so it is right as soon as the node
  // comes back.
  EXPECT_EQ(melon->GetSprite().Path(), Sprite::Load("watermelon_2").Path());
  Loop::Run(1);
  Strike(1, 0, {HitKind::ITEM});
  EXPECT_EQ(melon->GetSprite().Path(), Sprite::Load("watermelon_3").Path());
  // This is 1.45 s after the first cut but only 0.45 s after the second. The second cut must
  // therefore not start the wait again.
  Loop::Run(0.45);
  EXPECT_TRUE(melon->node->IsActiveSelf()) << "1.4 s after the first cut";
}

}  // namespace
}  // namespace tovik
