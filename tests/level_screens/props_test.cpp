/*
 * Tests the props that a player arms from the bar and aims by tapping a cell: when they hit, what
 * they cost, which cells they refuse and whether the board comes to rest afterwards. Use does both
 * taps, and the prop's row in kLevelProps links its name on the bar to the id under which
 * PropHelper counts the stock. Smaller tests cover the shaking of the screen, the levels at which
 * props unlock and the window that hands out a new one.
 */
#include "framework/constants/notices/board.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "framework/screen/camera_helper.h"
#include "level_screens/props/level_props.h"
#include "player/layers/ab_strategy_model.h"
#include "player/props/prop_helper.h"
#include "tests/support/level_test.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

namespace Id = KvConst::PROP_ID;

// Nine crates stand against a goal of 20, so no prop can win the level and GoalLeft tells exactly
// how many were hit.
constexpr char kCrates[] = R"(goals crate=20
                              | c1 c1 c1 r
                              | c1 c1 c1 r
                              | c1 c1 c1 #)";

class PropsTest : public LevelTest {
 protected:
  // Nothing is waited for after the cell is tapped, so a test can measure time from the tap.
  void Use(std::string_view prop, int column, int row) {
    driver.Run(fmt::format("tap booster/{}", prop));
    Tap(column, row);
  }
  static bool IsArmed() { return Game().prop->Child(0)->IsActiveSelf(); }

  Driver driver;
};

TEST_F(PropsTest, EachHitsItsCellsOnTimeForOnePropAndNoMove) {
  const struct {
    LevelProp::Index prop;
    float firstHit;
    int crates;
  } cases[] = {{LevelProp::Hammer, 1.6f, 1}, {LevelProp::Glove, 1.067f, 3}, {LevelProp::Anvil, 0.7f, 3}};
  // The first hit is caught between two looks. For the hammer all 20 are left at 1.55 seconds and
  // 19 at 1.67, so the glove and the anvil, too, may have struck only one of their three crates by
  // the second look.
  for (const auto& [index, firstHit, crates] : cases) {
    const LevelProp& prop = kLevelProps[index];
    SCOPED_TRACE(prop.name);
    Start(kCrates);
    const int owned = PropHelper::GetPropCount(prop.id);
    Use(prop.key, 1, 1);
    Loop::Run(firstHit - 0.05);
    EXPECT_EQ(GoalLeft("Crate"), 20);
    EXPECT_TRUE(Game().IsSwallowing());
    Loop::Run(0.12);
    EXPECT_EQ(GoalLeft("Crate"), 19);
    Settle();
    EXPECT_EQ(GoalLeft("Crate"), 20 - crates);
    EXPECT_EQ(PropHelper::GetPropCount(prop.id), owned - 1);
    EXPECT_EQ(Game().MovesUsed(), 0);
  }
}

TEST_F(PropsTest, TheAnvilsCrashShowsAtTheFootOfTheScreenAndGoes) {
  Start(kCrates);
  Use("anvil", 1, 1);
  Loop::Run(1.45);
  const Ref<Node> crash = Scene::Find("daojv_tiezhan_baozha");
  ASSERT_TRUE(crash);
  EXPECT_FLOAT_EQ(crash->Position().y, CameraHelper::Bottom().y);
  // The effect removes itself, after which the reference to its node reads as empty.
  Loop::Run(2.1);
  EXPECT_FALSE(crash);
}

TEST_F(PropsTest, ARefusedCellKeepsTheModeAndCancellingTakesNothing) {
  Start(kCrates);
  // In the bottom row column 3 is a # and column 0 a crate: the first is refused by glove and
  // hammer, the second by the dice.
  for (const auto& [index, column] : {std::pair(LevelProp::Glove, 3), {LevelProp::Hammer, 3}, {LevelProp::Dice, 0}}) {
    const LevelProp& prop = kLevelProps[index];
    const int owned = PropHelper::GetPropCount(prop.id);
    Use(prop.key, column, 0);
    Loop::Run(0.5);
    EXPECT_TRUE(IsArmed());
    driver.Run("tap cancel");
    Loop::Run(0.5);
    EXPECT_FALSE(IsArmed());
    EXPECT_EQ(PropHelper::GetPropCount(prop.id), owned);
  }
}

TEST_F(PropsTest, ATimedPropGoesFirstAndItsBadgeEndsWithIt) {
  Start(kCrates);
  const int owned = PropHelper::GetPropCount(Id::HAMMER);
  // The timed hammers go first, so one of the two is left after use, and when they expire the
  // badge shows the owned number unchanged.
  PropHelper::ChangePropCount(Id::HAMMER_FREE, 2, {}, 60);
  Use("hammer", 0, 0);
  Settle();
  driver.Run("expect-text booster/hammer/freeCount 1");
  Loop::Run(61);
  driver.Run(fmt::format("expect-text booster/hammer/owned {}", owned));
}

TEST_F(PropsTest, ABoosterInTheTappedCellDoesNotLetTheRowRefillUnderTheGlove) {
  Start(R"(| b  g b g b g b g b
           | rv r y r y r y r y)");
  Use("glove", 0, 0);
  Loop::Run(2.7);
  // The cell must still be empty while the glove is at work, although the rocket in the tapped
  // cell has gone off.
  EXPECT_EQ(Bit(1, 0), -1);
  Settle();
}

TEST_F(PropsTest, APropWinsTheLevelEvenIfNothingFallsAfterIt) {
  Start(R"(goals crate=1
           | c1 #
           | #  r
           | #  r)");
  Cell(0, 2)->_isDock = true;
  // The crate is the only goal, so the win has to be noticed after the hit itself, without waiting
  // for a fall.
  Use("glove", 0, 2);
  EXPECT_TRUE(Loop::RunUntil([] { return Game().IsFinish(); }, 4));
}

TEST_F(PropsTest, AMixedBoardAlwaysComesToRestAfterAProp) {
  // A fixed seed makes the same props, cells and moves come up in each run, so a failure can be
  // repeated.
  Rng player(7);
  for (int game = 0; game < 4; ++game) {
    Start(R"(| .  .  du .  .  ba .  .  .
             | .* rv .  dr .  .  bo .+ .
             | .  .  pi .  #  eg .  .  wm
             | _  _  .  je .  .  oy mo .
             | gp _  mc .  ha lb .  di c3)");
    for (int turn = 0; turn < 12; ++turn) {
      const LevelProp& prop = player.Pick(kLevelProps);
      // One prop is added before each use, so the stock cannot run out.
      PropHelper::ChangePropCount(prop.id, 1);
      Use(prop.key, player.Int(9), player.Int(5));
      Loop::Run(0.3);
      // A randomly chosen cell may refuse the prop. The mode has to be cancelled then, or it would
      // take the next move's tap as its target.
      if (IsArmed()) driver.Run("tap cancel\nwait 0.3");
      PlayRandomly(1, turn);
    }
  }
}

TEST_F(PropsTest, GroupsAreFoundAgainAfterDiceThatMoveNothing) {
  Start("| r c1");
  NoShuffles();
  // There is nothing here for the dice to exchange, yet the search for groups has to be switched
  // on again, or no group could be played.
  Use("shuffle", 0, 0);
  Settle();
  EXPECT_TRUE(Game().enableForGroup);
}

TEST_F(PropsTest, OverlappingShakesLeaveEverythingInPlace) {
  Start(kCrates);
  const auto places = [] { return std::array{Game().ballRoot->Position(), Game().info->Position()}; };
  const auto rest = places();
  // Each shake starts before the last has ended. If one took the shaken position for the resting
  // place, the final comparison would show the drift.
  for (const double pause : {0.2, 0.25, 0.1}) {
    SendNotification(NOTICE_SCENE_SHAKE, Const::ShakeType::TovikSkill);
    Loop::Run(pause);
  }
  EXPECT_NE(places(), rest);
  Loop::Run(1);
  EXPECT_EQ(places(), rest);
}

TEST_F(PropsTest, TheBarUnlocksByLevelAndByTheGroupsSettings) {
  Start(kCrates, 12);
  driver.Run("until booster/hammer 0");
  driver.Run("gone booster/glove 0");
  driver.Run("expect-text bottom/unlock Level 13");
  // The group's setting moves the glove from level 13 to 15, and the label has to follow it.
  GetModelData(ModelName::kABStrategy).Set("item_level", Json::Object({{"glove_start", 15}}));
  Start(kCrates, 13);
  driver.Run("expect-text bottom/unlock Level 15");
}

TEST_F(PropsTest, TheNewPropWindowGivesItsFourOnce) {
  Start(kCrates);
  const int owned = PropHelper::GetPropCount(Id::ANVIL);
  PopupWindow("GamePropWindow", {"Anvil"});
  const Ref<BaseWindow> window = GetWindow("GamePropWindow");
  window->OnBackKey();
  // The second key press reaches the window before it is gone and must not pay the four again.
  window->OnBackKey();
  EXPECT_EQ(PropHelper::GetPropCount(Id::ANVIL), owned + 4);

  // Opened without a prop, it gives nothing, and records no error.
  PopupWindow("GamePropWindow");
  GetWindow("GamePropWindow")->OnBackKey();
  EXPECT_EQ(PropHelper::GetPropCount(Id::ANVIL), owned + 4);
}

}  // namespace
}  // namespace tovik
