/*
 * Compiles short level texts, loads them into a Level and checks what comes out: board bits,
 * refill drops, goals and frame pieces, or the reason for a refusal. Start builds the board, and
 * CreateCellBit then draws refills column by column. Tests of the colour weights write the Const
 * tables before Start, because the start cells are drawn during it.
 */
#include "rules/level/level.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "rules/constants/item_tables.h"
#include "rules/difficulty/diff_manager.h"
#include "rules/level/level_source.h"

namespace tovik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelDataTest : public testing::Test {
 protected:
  // A refill clears isChangeState on DiffManager::Instance(), so a DiffManager is put on a node
  // before a board is built.
  LevelDataTest() { Node::Create("diff")->Add<DiffManager>(); }

  /// Loads the level and builds its board, as the scene does. Gives the bits in board order.
  std::vector<int> Start(std::string_view text) {
    level.Load(LevelSource::Compile(text));
    level.Reload();
    std::vector<int> bits;
    // Columns run outside rows, so the index is column * height + row, and row 0 is the last text
    // row. With two rows, index 5 is column 2, row 1.
    for (int column = 0; column < level.GetWidth(); ++column) {
      for (int row = 0; row < level.GetHeight(); ++row) bits.push_back(level.GetCellBit(column, row).bit);
    }
    return bits;
  }

  int CountDrops(int column, int bit) {
    int count = 0;
    for (int i = 0; i < 3000; ++i) count += level.CreateCellBit(column) == bit;
    return count;
  }

  Level level;
};

TEST_F(LevelDataTest, CellsBecomeBitsAndQueuesComeFirst) {
  const std::vector<int> bits = Start(R"(
    colors g
    define W wall r 5
    define A right b 8 2
    | r  #  #    #  #
    | b  #  #    #  #
    ---
    | y* r+ c2@W 46* 23
    | .  #  A    _  1065)");
  EXPECT_THAT(bits, ElementsAre(0x400, 0x110, -1, 0x220, 0xE303, 0x4031, 0, 0x20, 0x1004000, 0));
  EXPECT_THAT(DevLog::Lines(), testing::Contains("TiledEditorId not catched: 23"));
  EXPECT_EQ(level.GetCellBit(2, 0).properties.at("direction"), "7");
  EXPECT_TRUE(level.GetCellBit(1, 1).properties.empty());

  // Column 0's queue is used from the row nearest the board upwards: b gives 0x300, then r gives
  // 0x200. Once it is empty the colour list decides, and g alone gives 0x400.
  for (const int expected : {0x300, 0x200, 0x400}) EXPECT_EQ(level.CreateCellBit(0), expected);
  EXPECT_EQ(level.CreateCellBit(1), 0x400);
}

TEST_F(LevelDataTest, ExactlyTheMissingGoalItemsDrop) {
  // Group 9 feeds start cells and group 3 is mixed: neither may be charged for what it has not made.
  Start(R"(
    goals balloon=10
    group 9 ba
    group 3 drop=50 columns=1 ba:1 r:3
    group 4 drop=50 du
    | ba ? ?)");
  // The setting columns=1 keeps the mixed group out of column 0. The goal asks for 10 balloons and
  // the start board holds 3, so column 1 may drop exactly 7, however many draws follow.
  EXPECT_EQ(CountDrops(0, Const::ITEM_BALLOON), 0);
  EXPECT_EQ(CountDrops(0, 0x801), 0) << "a group whose goal the level lacks never drops";
  EXPECT_EQ(CountDrops(1, Const::ITEM_BALLOON), 7);
}

TEST_F(LevelDataTest, DifficultyFavoursSomeStartColors) {
  Const::DIFFLEVEL = 6;
  Const::DIFFSTARTWEIGHT[0][5] = 1e6;
  const std::vector<int> bits =
      Start("colors y r b g p o\n| . . . . . . . . .\n| . . . . . . . . .\n| . . . . . . . . .");
  // Three of the six colours weigh 1e6 against 1 for the others, so among 27 cells a fourth colour
  // is too unlikely to show.
  EXPECT_EQ(std::set(bits.begin(), bits.end()).size(), 3u);
}

TEST_F(LevelDataTest, AFewColoursAreFavouredAndTheRefillDrawsThemAgainWhenThePhaseAsks) {
  Const::DIFFLEVEL = 3;
  Const::DIFFFALLWEIGHT[2] = 4;
  Const::DIFFSTARTWEIGHT[1][2] = 2;
  // The colours of "group1" and of "group2", and how many of them are favoured.
  const std::pair<std::string_view, size_t> cases[] = {{"y", 1},       {"y r", 1},       {"y r b", 2},
                                                       {"y r b g", 2}, {"y r b g p", 3}, {"y r b g p o", 3}};
  for (const auto& [colors, favoured] : cases) {
    SCOPED_TRACE(colors);
    Start(fmt::format("colors {0}\ngroup 2 {0}\n| . ,", colors));
    const float count = static_cast<float>(Split(colors).size());
    EXPECT_EQ(level.sRandomIds[0].size(), favoured);
    EXPECT_EQ(level.sRandomIds[1].size(), favoured);
    // A favoured colour weighs the table value and another weighs 1, so the total is count +
    // favoured * (weight - 1). For y r b two are favoured: start weight 2 gives 3 + 2 = 5, and
    // fall weight 4 gives 3 + 2 * 3 = 9.
    EXPECT_FLOAT_EQ(level.sSum[1], count + favoured);
    EXPECT_TRUE(level.randomIds.empty()) << "the refill draws its own when it first needs them";
    level.CreateCellBit(0);
    EXPECT_EQ(level.randomIds.size(), favoured);
    EXPECT_FLOAT_EQ(level.sum, count + 3 * favoured);
    EXPECT_FLOAT_EQ(level.idRatio.back(), level.sum);
  }

  const std::vector<int> first = level.randomIds;
  for (int i = 0; i < 20; ++i) level.CreateCellBit(0);
  EXPECT_EQ(level.randomIds, first);
  int redrawn = 0;
  // A redraw picks 3 of 6 colours at random and may repeat the earlier choice, so the test asks
  // for at least one change in 20 tries.
  for (int i = 0; i < 20; ++i) {
    DiffManager::Instance()->isChangeState = true;
    level.CreateCellBit(0);
    EXPECT_FALSE(DiffManager::Instance()->isChangeState);
    redrawn += level.randomIds != first;
  }
  EXPECT_GT(redrawn, 0);
}

TEST_F(LevelDataTest, GoalsAreSortedAndSoapBringsItsBubbles) {
  Start("goals orangecube=1 giantduck=1 soap=1\n| .");
  std::vector<std::string> names;
  for (const LevelGoal& goal : level.GetGoalList()) names.push_back(goal.itemName);
  EXPECT_THAT(names, ElementsAre("GiantDuck", "Bubble", "Soap", "SolidColor6"));
  EXPECT_EQ(LevelGoal(" crategoal ", 1, {{65, 1065}}).itemName, "Biscuit");
  EXPECT_EQ(LevelGoal(" duckgoal ", 1).itemName, "Duck");
  EXPECT_EQ(LevelGoal("Duckgoal", 1).itemType, 0) << "goal strings are matched exactly";
  EXPECT_THAT(DevLog::Lines(), testing::Contains("GoalStr not found:Duckgoal"));
}

TEST_F(LevelDataTest, TheFrameFollowsAHole) {
  Start("| . . .\n| . # .\n| . . .");
  EXPECT_THAT(level.borderFlags[0].borders, ElementsAre(3, 4, 15, 3, 4, 4, 9, 1, 1));
  EXPECT_THAT(level.borderFlags[4].borders, ElementsAre(-1, -1, 12, -1, -1, -1, -1, -1, -1));
  EXPECT_THAT(level.borderFlags[7].borders, ElementsAre(-1, 4, 5, 3, 4, 5, -1, -1, -1));
  EXPECT_THAT(level.borderFlags[8].borders, ElementsAre(-1, 7, 8, -1, 4, 5, -1, -1, -1));
}

TEST_F(LevelDataTest, DocumentsThatCouldBreakTheGameAreRefused) {
  // The last two numbers probe integer limits. 4294967313 is 2^32 + 17 and would pass for 17 if
  // cut to 32 bits; 1073741824 is 2^30, which the board's two rows double to 2^31, one past the
  // largest int.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"| . . . . . . . . . .", "Width"},
      {"stars 0 1 2\n| .", "star threshold"},
      {"goals soap=1 crate=1 duck=1 jelly=1\n| .", "more than four"},
      {"goals shelf=1 billboard=2\n| .", "repeated"},
      {"goals crate=1 dukc=2\n| .", "dukcgoal is not a goal"},
      {"group 9 ,\ngroup 2 ?\n| .", "draws from itself"},
      {"| . gd\n| . _", "sticks out"},
      {"| gd _\n---\n| . .\n| . .", "sticks out"},
      {"group 3 drop=1 gd\n| .", "2 by 2"},
      {"define A up r 5\n| A", "sticks out"},
      {"define W wall r 0\n| W", "capacity"},
      {"| 221", "wall lacks"},
      {"group 3 drop=1 171\n| .", "needs a cell's properties"},
      {"| poy", "no potion colours"},
      {"glimmer 1 5:0\n| .", "glimmer"},
      {"guide highLightSlots=1\n| .", "highlighted"},
      {"moves 4294967313\n| .", "whole number"},
      {"glimmer 1 1073741824:0\n| .\n| .", "a cell"},
  };
  for (const auto& [text, reason] : cases) {
    EXPECT_THAT([&] { Level().Load(LevelSource::Compile(text)); }, ThrowsMessage<std::exception>(HasSubstr(reason)))
        << text;
  }
}

}  // namespace
}  // namespace tovik
