/*
 * Takes the master match from its offer after the last level to its prize, with the server's
 * answers steered by the tests. Figures edits the server's config and a fault rewrites a reply,
 * while the hall is played through scripts. The prize is claimed in the match window, and the
 * popup queue is released after that window has gone. The other tests cover the offline gate and
 * the ranks and prizes the end can show.
 */
#include "framework/constants/notices/hall.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_model.h"
#include "player/props/prop_helper.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class MasterMatchTest : public HallTest {
 protected:
  static Json Figures() { return Server().config.Edit("matches/master"); }
  static MasterMatchModel& Match() { return MasterMatchModel::Instance(); }

  /// The player has accepted master mode and won a stage; no rival has any.
  void EnterMasterMode() {
    Figures().Set("top_score", 0);
    Start(1200);
    // Winning level 1200 brings the offer; the second win, after accepting, is the first that
    // counts for the match.
    ReturnFromLevel();
    DismissUntil("MasterStartWindow");
    Run("tap accept\nuntil master_match_btn");
    ReturnFromLevel();
    DismissPopups();
  }
};

TEST_F(MasterMatchTest, IsPlayedFromTheLastLevelToItsPrize) {
  Start(1200);
  EXPECT_FALSE(IsShowing("master_match_btn"));
  EXPECT_TRUE(IsShowing("milestone_chest_btn"));
  ReturnFromLevel();
  DismissUntil("MasterStartWindow");
  Run("tap accept\nuntil master_match_btn");
  EXPECT_FALSE(IsShowing("milestone_chest_btn"));

  // With no rival scoring, a single win is enough for rank 1 and a cup count of 1.
  Figures().Set("top_score", 0);
  ReturnFromLevel();
  DismissPopups();
  EXPECT_EQ(TextOf("master_match_btn/textRank"), "1");
  Run("tap master_match_btn\nuntil MasterMatchWindow/cupCount\nexpect-text cupCount 1");
  Run("tap helpButton\ntap MasterActivityHelpWindow/ok\ntap closeButton\ngone MasterMatchWindow");

  // One second past the end, so the next visit finds the match over and the window offers the
  // prize.
  Clock::SetWallMs(Match().GetLong("end_time") + 1000);
  Revisit();
  DismissPopups();
  const int coins = PropHelper::GetPropCount(KvConst::PROP_ID::COIN);
  Run("tap master_match_btn\nuntil btnDrawReward\nexpect-text labelForBtn Claim");
  const auto releases = CountReleases();
  Run("tap btnDrawReward\ngone MasterMatchWindow");
  // Closing the window does not release the queue yet; that happens once, within the next 6
  // seconds.
  EXPECT_EQ(*releases, 0);
  Run("wait 6");
  EXPECT_EQ(*releases, 1);
  EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), coins + 2000);
  const Json claim = Server().Received("match_receive_prize").back();
  EXPECT_EQ(claim.GetString("type"), "master");
  EXPECT_EQ(claim.GetString("sn"), Server().Received("match_get_result_master").back().GetString("sn"));
}

TEST_F(MasterMatchTest, OfflineTheGateOnlyExplainsItselfAndThePopupsGoOn) {
  Start(1201);
  Run("net off\nwait 1");
  const auto releases = std::make_shared<int>();
  // Drops what is still queued, so the notice and the counting task are alone and a count of 1
  // proves that the gate let the queue go on.
  HallFacade::ClearTodoTask();
  HallFacade::AddNoticeTask(NOTICE_SHOW_WINDOW_MASTER_START);
  HallFacade::AddTask({kNoOwner, [releases] { ++*releases; }});
  HallFacade::DoNextTask(false);
  Run("until HallTipWindow");
  EXPECT_EQ(*releases, 1);
  EXPECT_FALSE(IsShowing("MasterStartWindow"));
}

TEST_F(MasterMatchTest, TheEndShowsTheRankAndThePrizeOfTheServersRow) {
  EnterMasterMode();
  Figures().Set("status", 3);
  // The badge is the index of the active one: rank 2 gives 1, rank 7 gives 3, which writes out the
  // number, and -1 for rank 0 means none. A tile needs a row for the rank: with 3 rows rank 7 has
  // no prize, and the caption becomes Continue.
  const struct {
    int ranking, rows, badge;
    bool hasTile;
    std::string caption;
  } cases[] = {
      {2, 5, 1, true, "Claim"}, {7, 9, 3, true, "Claim"}, {7, 3, 3, false, "Continue"}, {0, 5, -1, false, "Claim"}};
  for (const auto& [ranking, rows, badge, hasTile, caption] : cases) {
    Server().faults.Add("match_get_result_master", {.garble = [=](const Json& reply) {
                          reply.Set("ranking", ranking);
                          while (reply["top_list"].Size() > rows)
                            reply["top_list"].Remove(reply["top_list"].Size() - 1);
                        }});
    Run("tap master_match_btn\nuntil btnDrawReward\nwait 2");
    const Ref<Node> badges = GetWindow("MasterMatchWindow")->node->FindDeep("rankNum", Search::All);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(badges->Children()[i]->IsActiveSelf(), i == badge) << ranking;
    EXPECT_EQ(IsShowing("nodeReward"), hasTile);
    // The prize's tile is drawn above the light at its own size, where the coins start; a redraw leaves one.
    const Ref<Node> aboveLight = GetWindow("MasterMatchWindow")->node->FindDeep("sortWithEff", Search::All);
    // A destroyed tile may still be among the children, so it is not counted.
    const auto isTile = [](Ref<Node> child) { return child->name != "coinPos" && !child->IsDestroyed(); };
    EXPECT_EQ(std::ranges::count_if(aboveLight->Children(), isTile), hasTile ? 1 : 0) << ranking;
    if (hasTile) {
      const Ref<Node> tile = aboveLight->Children().back();
      const Vec3 at = aboveLight->FindDeep("coinPos", Search::All)->Position();
      EXPECT_EQ(tile->Scale().x, 1);
      EXPECT_NEAR(tile->Position().x, at.x, 0.01);
      EXPECT_NEAR(tile->Position().y, at.y, 0.01);
    }
    EXPECT_EQ(TextOf("labelForBtn"), caption);
    if (badge == 3) EXPECT_EQ(badges->FindDeep("otherRank", Search::All)->Get<Text>()->GetText(), "7");
    Run("tap closeButton\ngone MasterMatchWindow");
  }
}

}  // namespace
}  // namespace tovik
