/*
 * Plays the treasure hunt from the hall and compares the stored progress with what the hall button
 * shows. Wins are reported one after another until the map is full, the chest is opened and the
 * button goes away. The other tests watch the button's idle movement and its locked form below the
 * opening level.
 */
#include "framework/constants/activity_codes.h"
#include "player/activity_info/activity_info_model.h"
#include "player/red_paper/red_paper_config_model.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

/// A hunt of ten pieces, shown locked from level 11 and played from level 28.
class TreasureHuntTest : public HallTest {
 protected:
  static Json Progress() { return User().Server()["hallHuntData"]; }
  void Win() { ReturnFromLevel({.gainStar = 0, .winFlag = true, .star = 1}); }
};

TEST_F(TreasureHuntTest, TenWinsFillTheMapAndTheChestOpensOnce) {
  Start(28);
  // Red envelopes would come first after some of these levels.
  RedPaperConfigModel::Instance().ConfigList().Set("is_open", 0);
  // The first win stands outside the loop: its piece is checked in the stored data, and on the
  // button only after a revisit. The loop then goes on from piece 2.
  Win();
  DismissPopups();
  EXPECT_EQ(Progress().GetInt("huntCount"), 1);
  Revisit();
  DismissPopups();
  EXPECT_EQ(TextOf("treasure_hunt_btn/barProgress"), "1/10");

  for (int piece = 2; piece <= 10; ++piece) {
    SCOPED_TRACE(piece);
    Win();
    // The hall looks at the events again while the piece is on its way.
    if (piece == 5) ActivityInfoModel::Instance().Save(true);
    // Each win must start the flight of a piece, which may last up to 3 seconds. The bar is read
    // 1.3 seconds after it ends and before the popups are dismissed, so it has to follow the
    // animation and not a later refresh.
    Run("until _aniHunt\ngone _aniHunt 3\nwait 1.3");
    EXPECT_EQ(TextOf("treasure_hunt_btn/barProgress"), fmt::format("{}/10", piece));
    DismissPopups();
    if (piece == 3) {
      Run("tap treasure_hunt_btn\nuntil HallTreasureHuntWindow\nexpect-text HallTreasureHuntWindow/slider 3/10");
      Run("tap HallTreasureHuntWindow/closeButton\ngone HallTreasureHuntWindow");
    }
  }
  EXPECT_EQ(Progress().GetInt("currentStatus", "score"), KvConst::HuntStatus::open);
  Run("until treasure_hunt_btn/openNode 0\ntap treasure_hunt_btn\nuntil OpenChestWindow\ntap btnOpen\nwait 1.5");
  Run("tap claimCommonBtn\ngone OpenChestWindow 5\ngone treasure_hunt_btn");
  EXPECT_EQ(Progress().GetInt("huntCount"), 0);
  // A further win after the claim must neither start a new hunt nor bring the button back.
  Win();
  DismissPopups();
  EXPECT_FALSE(IsShowing("treasure_hunt_btn"));
}

TEST_F(TreasureHuntTest, OnceThePopupsAreDoneTheMapWavesEveryFiveSeconds) {
  Start(28);
  const Ref<Node> map = Driver::Find("treasure_hunt_btn/map");
  const auto waves = [map] { return map->Rotation().z != 0; };
  // The first round shows that a wave comes, the second that it comes again. The limit of 5.1
  // leaves a tenth of a second beyond the interval, and waiting for the map to come to rest keeps
  // one wave from being counted as two.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(Loop::RunUntil(waves, 5.1)) << "the idle clip moves the map";
    ASSERT_TRUE(Loop::RunUntil([&] { return !waves(); }, 1));
  }
}

TEST_F(TreasureHuntTest, BeforeItsLevelTheHuntIsLocked) {
  Start(11);
  // The locked button can still be tapped, but it leads to the lock window instead of the hunt.
  Run("until treasure_hunt_btn/showNode 0\nexpect-text treasure_hunt_btn/plate Level 28\ntap treasure_hunt_btn");
  Run("until HallTreasureHuntLockWindow\nexpect-text HallTreasureHuntLockWindow/text The treasure hunt opens at level "
      "28.");
}

}  // namespace
}  // namespace tovik
