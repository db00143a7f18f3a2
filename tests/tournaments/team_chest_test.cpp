/*
 * Follows the team chest from the invitation to join a team, through collecting stars, to the
 * opened chest and the vanished button. The target starts out of reach at 10,000 and is lowered on
 * the server once the player has won some stars, so each test decides when the chest is ready. The
 * last test skips the server and writes the stored entry directly.
 */
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class TeamChestTest : public HallTest {
 protected:
  /// Far off, to begin with; the other members win nothing.
  TeamChestTest() { Figures().Set("prop_target", 10'000).Set("top_score", 0); }

  static Json Figures() { return Server().config.Edit("matches/team_chest"); }
  // Without a team the button leads to an invitation instead of the chest, and from there to the
  // list of teams. The player must have no team yet.
  void JoinFromTheInvitation() {
    Run("tap team_chest_btn\nuntil HallTeamChestTeamWindow\ntap join\ngone HallTeamChestTeamWindow");
    Run("until team_join_row\ntap team_join_row[0]/btn\nuntil MyTeamCell\ntap join\nuntil HallTeamMyTeamView\ntap "
        "homeTab");
    DismissPopups();
  }
  // With a target of 1 a single star is enough, so a level must have been won before. The visit
  // fetches the new figure.
  void ReachTheTarget() {
    Figures().Set("prop_target", 1);
    Revisit();
    DismissPopups();
  }
};

TEST_F(TeamChestTest, IsOpenedFromJoiningATeamToTheChest) {
  Start(30);
  ASSERT_TRUE(IsShowing("team_chest_btn"));
  JoinFromTheInvitation();
  Run("tap team_chest_btn\nuntil TeamChestCell\nexpect-text labelStarCount 0/10000");
  EXPECT_FALSE(IsShowing("ClaimBtn"));
  Run("tap HallTeamChestRankWindow/closeButton\ngone HallTeamChestRankWindow");

  ReturnFromLevel({.gainStar = 3, .winFlag = true, .star = 3});
  DismissPopups();
  ReachTheTarget();
  // The total stays at the 3 stars won and is not capped at the target of 1.
  EXPECT_EQ(ActivityInfoModel::Instance().GetData("team_chest").GetInt("star_total"), 3);
  Run("until team_chest_btn/openNode\ntap team_chest_btn\nuntil ClaimBtn\ntap ClaimBtn\nuntil OpenChestWindow");
  Run("wait 1.5\ntap claimCommonBtn\ngone OpenChestWindow\ngone team_chest_btn");
  Revisit();
  DismissPopups();
  EXPECT_FALSE(IsShowing("team_chest_btn"));
}

TEST_F(TeamChestTest, ALateSuccessStillOpensTheChestAndAWaitingClaimCannotBeRepeated) {
  Start(30);
  JoinFromTheInvitation();
  ReturnFromLevel({.gainStar = 3, .winFlag = true, .star = 3});
  DismissPopups();
  ReachTheTarget();
  // The reply takes six seconds. One second after the tap the back key must not have closed the
  // window, and only one request may have gone out. A tip then appears, and the late success still
  // opens the chest.
  Server().faults.Add("event_team_chest_open", {.delay = 6});
  Run("tap team_chest_btn\nuntil ClaimBtn\ntap ClaimBtn\nback\nwait 1");
  EXPECT_TRUE(IsShowing("HallTeamChestRankWindow"));
  EXPECT_EQ(Server().Received("event_team_chest_open").size(), 1u);
  Run("until HallTipWindow 5\nuntil OpenChestWindow 3\ngone HallTeamChestRankWindow");
}

TEST_F(TeamChestTest, TheButtonShowsItsOpenFaceOnlyForAReachedTargetNotYetClaimed) {
  Start(30);
  const struct {
    int status;
    const char* reward;
    bool isOpen;
  } cases[] = {{4, nullptr, true}, {4, "false", true}, {4, "true", false}, {1, "false", false}, {-1, "false", false}};
  for (const auto& [status, reward, isOpen] : cases) {
    const Json entry = ActivityInfoModel::Instance().GetData("team_chest");
    entry.Set("status", status);
    // The key left by the case before is removed first, because a null reward stands for an entry
    // without the key.
    entry.Remove("reward");
    if (reward) entry.Set("reward", Json::Parse(reward));
    ActivityInfoModel::Instance().Save(true);
    EXPECT_EQ(IsShowing("team_chest_btn/openNode"), isOpen) << status << " " << (reward ? reward : "none");
    EXPECT_NE(IsShowing("team_chest_btn/normalNode"), isOpen);
  }
}

}  // namespace
}  // namespace tovik
