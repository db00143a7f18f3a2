/*
 * Plays scripted tutorial steps on one small board and checks which taps each step accepts, what
 * it lights up and when it gives way to the next. Teach starts a level with the steps under test,
 * Tap and the driver act as the player, and Step or Reaches tells which step is open. Step indexes
 * start at 0, and kClosed stands for a guide window that is not active.
 */
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "level_screens/tutorial/new_hand_guide_window.h"
#include "player/props/prop_helper.h"
#include "rules/level/guide.h"
#include "tests/support/level_test.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

constexpr int kClosed = -1;
constexpr char kHammerLesson[] = R"(guide tipType=1 guideType=3 propType=1 handActive
                                    guide tipType=1 guideType=3 highLightSlots=3:0
                                    guide tipText=done)";

class TutorialTest : public LevelTest {
 protected:
  // The steps go ahead of a fixed board whose bottom row is a red pair, a single piece and a crate
  // at 3:0, with a blue pair above the reds. The half second gives the first step time to open
  // before a test reads Step().
  void Teach(std::string_view steps, int playerLevel = 30) {
    Start(fmt::format(R"({}
                         goals crate=9 redcube=9
                         | b b g y
                         | r r p c1)",
                      steps),
          playerLevel);
    Loop::Run(0.5);
  }
  static int Step() {
    return Game().newGuide->IsActiveSelf() ? Game().newGuide->Get<NewHandGuidewindow>()->NowGuideIndex() : kClosed;
  }
  static bool Reaches(int step) {
    return Loop::RunUntil([step] { return Step() == step; }, 6);
  }

  Driver driver;
};

TEST_F(TutorialTest, AForcedStepTakesOnlyAPlayableBrightCellAndLeadsOnWhateverItsTrigger) {
  // 1 waits for a goal piece, which the blue pair never sends.
  for (const auto& [trigger, row] : {std::pair(2, 0), {1, 0}, {1, 1}, {0, 0}}) {
    SCOPED_TRACE(fmt::format("trigger {}, row {}", trigger, row));
    // Slots are written column:row. Cell 2:0 is lit but belongs to no group, and the pair in the
    // other row is a group but not lit, so the first two taps must change neither the step nor the
    // moves.
    Teach(fmt::format("guide tipType=1 highLightSlots=0:{0},1:{0},2:0 nextGuideEvent={1}\nguide tipText=next", row,
                      trigger));
    Guide::Data(Json::Object({{"next", "Well done"}}));
    Tap(0, 1 - row);
    Tap(2, 0);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Game().MovesUsed(), 0);

    Tap(0, row);
    EXPECT_EQ(Game().MovesUsed(), 1);
    EXPECT_TRUE(Game().IsSwallowing());
    ASSERT_TRUE(Reaches(1));
    driver.Run("expect-text tip_btn/lab Well done");
    Loop::Run(0.1);
    Tap(0, 0);
    EXPECT_EQ(Step(), kClosed);
    EXPECT_EQ(Game().MovesUsed(), 1);
    Settle();
  }
}

TEST_F(TutorialTest, ThePropLessonForcesTheButtonThenTheCellAndIsSkippedWithoutTheProp) {
  Teach(kHammerLesson);
  const int owned = PropHelper::GetPropCount(KvConst::PROP_ID::HAMMER);
  Tap(3, 0);
  EXPECT_EQ(Step(), 0);
  driver.Run("tap maskBg/hammer");
  Tap(0, 0);
  EXPECT_EQ(Step(), 1);
  Tap(3, 0);
  ASSERT_TRUE(Reaches(2));
  EXPECT_EQ(GoalLeft("Crate"), 8);
  EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::HAMMER), owned - 1);

  // One hammer has been used, so owned - 1 are left and adding 1 - owned makes 0. With 3 at the
  // start, 2 are left and the change is -2. The lesson then opens at its closing text, index 2.
  PropHelper::ChangePropCount(KvConst::PROP_ID::HAMMER, 1 - owned);
  Teach(kHammerLesson);
  EXPECT_EQ(Step(), 2);
}

TEST_F(TutorialTest, ForcedStepsThatCannotBePlayedAreOnlyTips) {
  Teach(R"(guide tipType=1 highLightSlots=2:0,3:0 handActive handSlotPos=2:0
           guide tipType=1 guideType=2)");
  // Neither 2:0 nor 3:0 holds a group and the second step names no slot, so there is no move to
  // wait for. The tap lands on the playable red pair, yet it only turns the page.
  for (const int next : {1, kClosed}) {
    Tap(0, 0);
    EXPECT_EQ(Step(), next);
  }
  EXPECT_EQ(Game().MovesUsed(), 0);
  EXPECT_TRUE(Game().enableForShuffle);
}

TEST_F(TutorialTest, AStepLiftsTheItemsAboveTheVeilUnderCoversButItsOwnAndTheirKind) {
  Teach(fmt::format("guide highLightSlots=0:0,1:0 highLightHinder={}\nguide", Const::ITEM_CRATE));
  // Above the veil, and under a cover.
  const auto look = [](int column, int row) {
    const Shape& item = *Cell(column, row)->shape;
    return std::pair(item.node->Layer() == RenderLayer::Top, item.IsCoverActive());
  };
  const std::pair kBright(true, false), kCovered(true, true), kPlain(false, false);
  EXPECT_EQ(look(0, 0), kBright);
  EXPECT_EQ(look(2, 0), kCovered);
  EXPECT_EQ(look(3, 1), kCovered);
  // The crate is not among the lit slots. It is bright because highLightHinder names its kind,
  // while the piece above it at 3:1 is covered.
  EXPECT_EQ(look(3, 0), kBright);
  Tap(2, 1);
  EXPECT_EQ(Step(), 1);
  // The second step names neither slots nor a kind, so the cells that were bright are now covered
  // as well.
  for (const auto& [column, row] : {std::pair(0, 0), {2, 0}, {3, 0}}) EXPECT_EQ(look(column, row), kCovered);
  Tap(2, 1);
  EXPECT_EQ(Step(), kClosed);
  for (const auto& [column, row] : {std::pair(0, 0), {2, 0}, {3, 0}}) EXPECT_EQ(look(column, row), kPlain);
}

TEST_F(TutorialTest, TheFirstLevelDropsItsThirdStep) {
  Teach("guide\nguide\nguide", 1);
  // Two taps close a lesson of three steps, because at player level 1 the last one is not shown.
  Tap(0, 0);
  Tap(0, 0);
  EXPECT_EQ(Step(), kClosed);
}

}  // namespace
}  // namespace tovik
