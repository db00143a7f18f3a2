/*
 * Plays the personal star match through the windows of the hall, from the level that unlocks it to
 * the claimed prize. The fixture edits the figures of the test server, while the checks read the
 * player's side: the stored activity entry, the coin count and the texts on screen. A match is
 * ended by moving the wall clock, which needs an entry that has already arrived, so the tests come
 * back from a level before they do it.
 */
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/props/prop_helper.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class PersonalMatchTest : public HallTest {
 protected:
  /// No rival wins a star.
  PersonalMatchTest() { Figures().Set("top_score", 0); }

  static Json Figures() { return Server().config.Edit("matches/personal_star"); }
  static Json Entry() { return ActivityInfoModel::Instance().GetData("personal_star"); }
  static int Coins() { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }
  // The clock moves to 1000 ms past the end stored in the entry, and only then is the hall visited
  // again, so the visit finds the match over.
  void AfterTheMatch() {
    Clock::SetWallMs(Entry().GetLong("end_time") + 1000);
    Revisit();
  }
};

TEST_F(PersonalMatchTest, IsPlayedFromItsUnlockToItsPrize) {
  Start(24);
  EXPECT_FALSE(IsShowing("personal_match_btn"));
  ReturnFromLevel();
  DismissUntil("HallPersonalMatchStartWindow");
  Run("tap HallPersonalMatchStartWindow/go\ngone HallPersonalMatchStartWindow");
  DismissPopups();
  Run("tap personal_match_btn\nuntil HallPersonalMatchStartWindow\ntap helpButton\ntap PersonalMatchHelpWindow/ok");
  Run("tap HallPersonalMatchStartWindow/closeButton\ngone HallPersonalMatchStartWindow");

  ReturnFromLevel({.gainStar = 3, .winFlag = true, .star = 3});
  DismissUntil("HallPersonalMatchRankWindow");
  Run("until starCount\nexpect-text starCount 3\nexpect-text labelStarCountMatch 1\ntap closeButton");
  DismissPopups();
  EXPECT_EQ(TextOf("personal_match_btn/labelRank"), "1");
  // The rank window has already been shown for this win, so another visit without a new result
  // must not bring it up a second time.
  Revisit();
  EXPECT_EQ(std::ranges::count(DismissPopups(), "HallPersonalMatchRankWindow"), 0);

  AfterTheMatch();
  DismissUntil("HallPersonalMatchRankWindow");
  // Counted before the tap, so that the difference of 1500 is the prize alone.
  const int coins = Coins();
  Run("until btnDrawReward\nexpect-text continueLabel Claim\ntap btnDrawReward\ngone HallPersonalMatchRankWindow\nwait "
      "6");
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(Server().Received("profile_avatar_config").back()["config"], Json::Object({{"p4", false}}));
  Revisit();
  DismissPopups();
  EXPECT_EQ(Entry().GetInt("status"), 1);
}

TEST_F(PersonalMatchTest, APlayerWhoHasNotWonYetShowsTheRankThatTheServerGives) {
  Start(30);
  Run("popup HallPersonalMatchRankWindow\nwait 1\nexpect-text labelStarCountMatch 0");
}

TEST_F(PersonalMatchTest, APrizeIsGrantedWhenTheWindowHasClosedBeforeTheReply) {
  Start(25);
  ReturnFromLevel();
  DismissPopups();
  AfterTheMatch();
  DismissUntil("HallPersonalMatchRankWindow");
  const int coins = Coins();
  // The reply is held back for two seconds and the window is closed meanwhile. The closing makes
  // the one release; the late reply must still add the coins, but not release again.
  Server().faults.Add("match_receive_prize", {.delay = 2});
  Run("until btnDrawReward\ntap btnDrawReward");
  const auto releases = CountReleases();
  Run("tap closeButton\ngone HallPersonalMatchRankWindow");
  EXPECT_EQ(*releases, 1);
  Run("wait 6");
  EXPECT_EQ(Coins(), coins + 1500);
  EXPECT_EQ(*releases, 1);
}

TEST_F(PersonalMatchTest, TheEndSaysWhetherThereIsAPrize) {
  Start(25);
  ReturnFromLevel();
  DismissPopups();
  // Rank 10 still reads Claim and rank 11 reads Continue, though both carry a prize. Status 4 has
  // no draw button, so its caption is left unchecked.
  const struct {
    int status, ranking;
    bool hasPrize;
    std::string caption;
  } cases[] = {{3, 10, true, "Claim"}, {3, 11, true, "Continue"}, {4, 30, false, ""}};
  for (const auto& [status, ranking, hasPrize, caption] : cases) {
    Figures().Set("status", status);
    // A Json is a handle on shared data, so setting a value through the const reference changes
    // the reply itself.
    Server().faults.Add("match_get_result_personal_star", {.garble = [=](const Json& reply) {
                          reply.Set("ranking", ranking);
                          if (!hasPrize) reply.Set("prize_list", Json::Array());
                        }});
    Run("tap personal_match_btn\nuntil nodeEnd\nwait 1");
    EXPECT_EQ(IsShowing("btnDrawReward"), status == 3);
    EXPECT_EQ(IsShowing("nodeReward"), hasPrize);
    EXPECT_EQ(IsShowing("nodeNoneReward"), status == 4);
    EXPECT_EQ(TextOf("labelStarCountEnd"), std::to_string(ranking));
    if (status == 3) EXPECT_EQ(TextOf("continueLabel"), caption);
    Run("tap closeButton\ngone HallPersonalMatchRankWindow");
  }
}

}  // namespace
}  // namespace tovik
