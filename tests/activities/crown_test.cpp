/*
 * Plays through the crown streak in the hall, driving the interface with short scripts. A
 * parameterised test checks the badge on the level start window around levels 32 and 52, and a
 * longer journey wins three levels in a row, then loses one. The journey depends on its order,
 * since each win builds on the streak left by the one before.
 */
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "framework/framework.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/layers/layer_config_model.h"
#include "tests/activities/one_tap_level.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

using CrownJourney = HallTest;

// One case of the badge test. The locked flag matters only when the badge is shown, because the
// test returns early otherwise.
struct Badge {
  int level;
  bool shown, locked;
  /// A layer from the server may leave the levels out.
  bool layerNamesLevels = true;
};

class CrownBadgeTest : public HallTest, public testing::WithParamInterface<Badge> {};

TEST_P(CrownBadgeTest, TheLevelStartWindowShowsTheStreakOrTheLevelThatBeginsIt) {
  Start(GetParam().level);
  if (!GetParam().layerNamesLevels) {
    // Zeroing both levels must not change the outcome: the badge is still hidden at level 31, and
    // shown locked at 32 with 52 as the level that opens it.
    LayerConfigModel::Instance().Data()["activity"].Set("crown_reward", 0).Set("crown_reward_show", 0);
  }
  Run("tap levelBtn\nuntil HallGameTipWindow\nwait 0.5");
  ASSERT_EQ(IsShowing("CrownIcon"), GetParam().shown);
  if (!GetParam().shown) return;
  EXPECT_EQ(IsShowing("CrownIcon/lockNode"), GetParam().locked);
  EXPECT_FALSE(IsShowing("CrownIcon/propObj")) << "no crown yet";
  if (!GetParam().locked) return;
  EXPECT_EQ(TextOf("CrownIcon/lockText"), "Level 52");
  Run("tap CrownIcon\nuntil HallCrownActivityLockWindow\nexpect-text lockText Crowns start at level 52!");
}

// The cases sit on both sides of each boundary: hidden at 31, locked from 32 to 51, unlocked at
// 52.
INSTANTIATE_TEST_SUITE_P(, CrownBadgeTest,
                         testing::Values(Badge{31, false, false}, Badge{32, true, true}, Badge{51, true, true},
                                         Badge{52, true, false}, Badge{31, false, false, false},
                                         Badge{32, true, true, false}),
                         [](const auto& test) {
                           // The suffix keeps test names unique, as levels 31 and 32 occur twice
                           // and GoogleTest does not accept duplicate names.
                           return std::to_string(test.param.level) + (test.param.layerNamesLevels ? "" : "_unnamed");
                         });

TEST_F(CrownJourney, ThreeWinsInARowEarnThreeCrownsAndALossTakesThemAway) {
  Start(52);
  // Its introduction would hold the popups until the player answers it.
  JigsawModel::Instance().SetHasGuide(true);
  // The expected bar value, arrow position and badge count after the first, second and third win.
  const struct {
    float bar, arrow;
    const char* count;
  } crowns[] = {{0.15f, -195, "X1"}, {0.5f, 0, "X2"}, {1, 226, "X3"}};
  for (const auto& [bar, arrow, count] : crowns) {
    SCOPED_TRACE(count);
    WinALevel(driver);
    DismissUntil("HallCrownActivityWindow");
    Run("wait 0.5");
    // Half a second in, the close button must still be disabled. The bar and the arrow are read
    // only after a further 1.2 seconds, when they should have reached their final values.
    EXPECT_FALSE(Driver::Find("HallCrownActivityWindow/closeButton")->Get<Button>()->IsInteractable());
    Run("wait 1.2");
    EXPECT_FLOAT_EQ(Driver::Find("barGreen")->Get<Slider>()->Value(), bar);
    EXPECT_FLOAT_EQ(Driver::Find("progressArrow")->LocalPosition().x, arrow);
    // The crown that has just landed sparkles in place of its light.
    EXPECT_FALSE(IsShowing("crownLight"));
    Run("tap HallCrownActivityWindow/closeButton\ngone HallCrownActivityWindow");
    DismissPopups();
    Run("tap levelBtn\nuntil HallGameTipWindow\nwait 0.5");
    EXPECT_EQ(TextOf("CrownIcon/propCount"), count);
    Run("back\ngone HallGameTipWindow");
  }
  EXPECT_EQ(User().GetInt("game", "lastShowCrownCount"), 0);

  // Enters a real level before returning with a loss, so the streak is broken by the same path
  // that a player would take.
  Run("tap levelBtn\ntap commonBtn\nuntil GameLevelScene\ngone GameLoadingScene\nsettle");
  ReturnFromLevel({.winFlag = false});
  // A loss must not bring up the crown window among the popups, and the badge checked afterwards
  // must carry no crown.
  for (const std::string& popup : DismissPopups()) EXPECT_NE(popup, "HallCrownActivityWindow");
  Run("tap levelBtn\nuntil HallGameTipWindow\nwait 0.5");
  EXPECT_FALSE(IsShowing("CrownIcon/propObj"));
}

}  // namespace
}  // namespace tovik
