/*
 * Follows the team star match from joining a team to the paid prize, then checks its rank window
 * with altered server replies. Joining alone does not show the match, so the tests visit the hall
 * again before they look for it. The server's figures set the state of the match, and a garbled
 * result reply sets the ranks and the members that the window receives.
 */
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/props/prop_helper.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class TeamMatchTest : public HallTest {
 protected:
  /// No sample member wins a star.
  TeamMatchTest() { Figures().Set("top_score", 0); }

  static Json Figures() { return Server().config.Edit("matches/team_star"); }
  static Json Entry() { return ActivityInfoModel::Instance().GetData("team_star"); }
  static int Coins() { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }
  // Ends on the home tab but makes no new visit; the caller does that when it needs the match to
  // appear.
  void JoinATeam() {
    Run("tap teamTab\nuntil team_join_row\ntap team_join_row[0]/btn\nuntil MyTeamCell\ntap join");
    Run("until HallTeamMyTeamView\ntap homeTab");
  }
};

TEST_F(TeamMatchTest, IsPlayedFromJoiningATeamToItsPrize) {
  Start(30);
  EXPECT_FALSE(IsShowing("team_match_btn"));
  JoinATeam();
  Revisit();
  DismissUntil("HallTeamMatchStartWindow");
  Run("tap HallTeamMatchStartWindow/go\ngone HallTeamMatchStartWindow");
  DismissPopups();
  ASSERT_TRUE(IsShowing("team_match_btn"));

  ReturnFromLevel({.gainStar = 3, .winFlag = true, .star = 3});
  DismissUntil("HallTeamMatchRankWindow");
  // The player's 3 stars must show twice: in the row of the team and, on the other tab, in the row
  // of the member.
  Run("until team_match_team_row\nexpect-text team_match_team_row/starCount 3\ntap membersTab");
  Run("until dividePre\nexpect-text team_match_member_row/starCount 3");
  const auto releases = CountReleases();
  Run("back\ngone HallTeamMatchRankWindow");
  EXPECT_EQ(*releases, 1);

  // One second past the stored end; the visit has to follow, since the hall is to open on a
  // finished match.
  Clock::SetWallMs(Entry().GetLong("end_time") + 1000);
  Revisit();
  DismissUntil("HallTeamMatchRankWindow");
  const int coins = Coins();
  Run("until btnDrawReward\nexpect-text continueLabel Claim\ntap btnDrawReward\ngone HallTeamMatchRankWindow\nwait 6");
  EXPECT_EQ(Coins(), coins + 1000);
}

TEST_F(TeamMatchTest, TheEndShowsTheTeamsRank) {
  Start(30);
  JoinATeam();
  Figures().Set("status", 3);
  // The badge is an index into the four children of rankNum, and -1 means that none is lit. Ranks
  // 5 and 6 share the badge 3 but differ in caption, and rank 0 shows the logo instead.
  const struct {
    int ranking, badge;
    std::string caption;
  } cases[] = {{5, 3, "Claim"}, {6, 3, "Continue"}, {0, -1, "Claim"}};
  for (const auto& [ranking, badge, caption] : cases) {
    Revisit();
    DismissPopups();
    // Added after the visit and its popups, so that the altered rank goes to the window opened by
    // the tap.
    Server().faults.Add("match_get_result_team_star",
                        {.garble = [ranking = ranking](const Json& reply) { reply.Set("ranking", ranking); }});
    Run("tap team_match_btn\nuntil btnDrawReward\nwait 2");
    const Ref<Node> badges = GetWindow("HallTeamMatchRankWindow")->node->FindDeep("rankNum", Search::All);
    // All four are checked, so a badge left over from another rank would fail too.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(badges->Children()[i]->IsActiveSelf(), i == badge) << ranking;
    EXPECT_EQ(IsShowing("logo"), ranking == 0);
    EXPECT_EQ(TextOf("continueLabel"), caption);
    Run("tap closeButton\ngone HallTeamMatchRankWindow");
  }
}

TEST_F(TeamMatchTest, WatchersFollowADividerOnlyWhenThereAreAny) {
  Start(30);
  JoinATeam();
  Figures().Set("status", 2);
  Revisit();
  DismissPopups();
  // A minimal member with no stars. The player's own id goes into the user list and the made-up id
  // 7 into the watchers.
  const auto row = [](int id) {
    return Json::Object({{"user_id", id}, {"ranking", 1}, {"star", 0}, {"user_info", Json::Object({{"name", "Ada"}})}});
  };
  for (const bool hasWatchers : {true, false}) {
    const Json watchers = hasWatchers ? Json::Array({row(7)}) : Json::Array();
    // The lambda holds references to row and watchers, so the reply has to be made within this
    // round of the loop. The tap below asks for it.
    Server().faults.Add("match_get_result_team_star", {.garble = [&](const Json& reply) {
                          reply.Set("user_list", Json::Array({row(User().GetInt("userId"))}));
                          reply.Set("watcher_list", watchers);
                        }});
    Run("tap team_match_btn\nuntil team_match_team_row\ntap membersTab\nuntil team_match_member_row");
    EXPECT_EQ(IsShowing("dividePre"), hasWatchers);
    Run("tap closeButton\ngone HallTeamMatchRankWindow");
  }
}

}  // namespace
}  // namespace tovik
