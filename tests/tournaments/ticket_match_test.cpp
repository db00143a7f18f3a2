/*
 * Plays the ticket match from its unlock through the wins, the share of tickets and the cash-out,
 * and then tries refusals, lost replies, slow replies and double taps. The fixture begins with a
 * fresh round, and most tests continue from StartWithButton. State is set on the server, in the
 * shared figures or in the player's own record, and reaches the windows only with the next match
 * data, which a tap on the button or RequestMatchData asks for. Requests received and analytics
 * records are counted to prove what was sent, and what was not.
 */
#include "engine/ui/button.h"
#include "framework/framework.h"
#include "platform/analytics_sink.h"
#include "player/hall_facade/hall_facade.h"
#include "player/ticket_match/ticket_match_model.h"
#include "server/core/schedule.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class TicketMatchTest : public HallTest {
 protected:
  /// A match of two levels, open from level 3, has just begun.
  TicketMatchTest() {
    Server().config.Edit("rules/ticket_match_config").Set("join_level_limit", 3);
    Figures().Set("pass_level_num", 2);
    // The end of one round is the start of the next, so a test has the whole length of a match
    // before it.
    Clock::SetWallMs(server::CurrentRound(Server(), "ticket").end);
  }

  static Json Figures() { return Server().config.Edit("ticket_match"); }
  // Looks the player up by id in the server's world, so it is of use only after Start.
  static Json Mine() { return Server().world.Find(User().GetInt("userId")).Data("ticket_match"); }
  static size_t Sent(std::string_view command) { return Server().Received(command).size(); }

  /// The rule that opens the match arrives during the first visit, and counts from the next.
  void StartWithButton() {
    Start(3);
    Revisit();
    DismissPopups();
  }
  void Win() { ReturnFromLevel({.gainStar = 0, .winFlag = true, .star = 1}); }
  void ReturnAfterTheMatch() {
    Clock::SetWallMs(TicketMatchModel::Instance().EndTime() + 1000);
    Revisit();
  }
  // The tickets are set before the tap, because opening the main window fetches the balance that
  // the cash-out then shows.
  void OpenCashOut(int tickets) {
    Mine().Set("tickets", tickets);
    Run("tap ticket_match_btn\ntap TicketMatchWindow/exchange\nuntil TicketMatchExchangeWindow");
  }
};

TEST_F(TicketMatchTest, IsPlayedFromItsUnlockToACashOut) {
  // The cheapest offer is set to 1,000 tickets so that the share won below can pay for it; the
  // check that the share is greater than 1,000 guards this.
  Figures()["exchange_config"][0].Set("ticket_num", 1000);
  Start(2);
  EXPECT_FALSE(IsShowing("ticket_match_btn"));
  Win();
  DismissPopups();
  Run("tap ticket_match_btn\nuntil goingNode\nexpect-text goingNode/progress 0/2 levels\ntap play\nuntil "
      "HallGameTipWindow");

  // The win that brings up the join window already counts once joining is confirmed, hence 1/2 and
  // not 0/2.
  Win();
  Run("until TicketMatchJoinWindow\ntap confirm\nexpect-text goingNode/progress 1/2 levels\ntap closeButton");
  Win();
  Run("until successNode\ntap success\nuntil passNode");

  ReturnAfterTheMatch();
  Run("until TicketMatchRewardWindow");
  const auto releases = CountReleases();
  const int share = TicketMatchModel::Instance().RewardTickets();
  ASSERT_GT(share, 1000);
  // Claim and close are tapped in a row, yet only one request and one release may follow. After
  // two seconds the window is still open with the full share counted up, and it goes within the
  // next 0.4 seconds.
  Run("tap claim\ntap closeButton\nwait 2\nuntil TicketMatchRewardWindow 0");
  EXPECT_EQ(TextOf("curTickets"), TicketMatchModel::FormatNumber(share));
  Run("gone TicketMatchRewardWindow 0.4");
  EXPECT_EQ(Sent("match_ticket_accept"), 1u);
  EXPECT_EQ(*releases, 1);

  Run("tap ticket_match_btn\nuntil timeMatchNode\ntap exchange\ntap input\ntype fox@den\ntap offer/exchange");
  Run("until TicketMatchTipWindow 0\ngone TicketMatchTipWindow 3.1\ntap input\ntype .org\ntap offer/exchange");
  // The delay leaves the first request unanswered while the second tap lands, and still only one
  // may be sent.
  Server().faults.Add("match_ticket_exchange", {.delay = 2});
  Run("tap confirm\ntap confirm\ngone TicketMatchConfirmWindow\nwait 0.2");
  EXPECT_EQ(Sent("match_ticket_exchange"), 1u);
  EXPECT_EQ(TextOf("TicketMatchExchangeWindow/curTickets"), TicketMatchModel::FormatNumber(share - 1000));
  Run("tap records\nuntil emailText\nexpect-text emailText PayPal: fox@den.org\nexpect-text desText In review");
  // The address must not reach analytics. Searching for its beginning catches the rejected entry
  // as well as the complete one.
  for (const Json& record : AnalyticsSink::Read()) EXPECT_EQ(record.Dump().find("fox@"), std::string::npos);
}

TEST_F(TicketMatchTest, AMissedMatchIsAcknowledgedAndPaysNothing) {
  StartWithButton();
  Win();
  Run("until TicketMatchJoinWindow");
  // Leaving the join window with the back key declines the match, which must release exactly once.
  // The win made before it then earns nothing.
  const auto releases = CountReleases();
  Run("back");
  EXPECT_EQ(*releases, 1);

  ReturnAfterTheMatch();
  Run("until failNode\ntap fail\nwait 1\ntap ticket_match_btn\nuntil timeMatchNode\nexpect-text curTickets 0");
}

TEST_F(TicketMatchTest, APrizeThatIsNotGrantedIsNotCountedUp) {
  StartWithButton();
  Figures().Set("status", 7);
  // One reply refuses the claim and the other never comes. The tip has six seconds to appear,
  // which leaves time for the request without a reply to be given up.
  for (const server::Fault& fault : {server::Fault{.refuse = 400001}, server::Fault{.drop = true}}) {
    Server().faults.Add("match_ticket_accept", fault);
    Run("tap ticket_match_btn\ntap claim\nuntil HallTipWindow 6\ngone TicketMatchRewardWindow 0\ngone HallTipWindow");
  }
  EXPECT_TRUE(AnalyticsSink::Find(202491166).empty());
}

TEST_F(TicketMatchTest, TheButtonGivesUpAfterASecondAndWhenOffline) {
  StartWithButton();
  // The reply needs 1.5 seconds but the button waits for about one, so the tip must show within
  // 1.1 seconds. The second tap proves that the failed attempt leaves the button usable.
  Server().faults.Add("match_ticket_info", {.delay = 1.5});
  Run("tap ticket_match_btn\nuntil HallTipWindow 1.1\ngone HallTipWindow\ngone TicketMatchWindow 0");
  Run("tap ticket_match_btn\nuntil TicketMatchWindow 0.5\nback");
  Run("net off\ntap ticket_match_btn\nuntil HallTipWindow 0\ngone TicketMatchWindow 0");
}

TEST_F(TicketMatchTest, TheMainWindowsButtonsAcknowledgeOnlyAMissedMatch) {
  StartWithButton();
  const struct {
    int model, shown;
    std::string button, record;
    size_t accepts;
  } cases[] = {
      // A status without a section keeps the name of the last one, which is none at first.
      {1, 6, "closeButton", "close", 0},
      {8, 8, "closeButton", "failclose", 1},
      {8, 8, "fail", "", 1},
  };
  for (const auto& [model, shown, button, record, accepts] : cases) {
    Figures().Set("status", model);
    // The short wait below lets the new status arrive before the window opens.
    TicketMatchModel::RequestMatchData();
    // Both logs grow from case to case, so only the difference counts.
    const size_t sentBefore = Sent("match_ticket_accept"), recordsBefore = AnalyticsSink::Find(202491172).size();
    Run(fmt::format("wait 0.2\npopup TicketMatchWindow {}\ntap TicketMatchWindow/{}\ngone TicketMatchWindow\nwait 0.2",
                    shown, button));
    EXPECT_EQ(Sent("match_ticket_accept") - sentBefore, accepts) << button;
    const std::vector<Json> records = AnalyticsSink::Find(202491172);
    // Has to stop the test on a mismatch, because the last record is read next and the list could
    // be empty.
    ASSERT_EQ(records.size() - recordsBefore, record.empty() ? 0u : 1u) << button;
    if (!record.empty()) EXPECT_EQ(records.back()["param_8"], record);
  }
}

TEST_F(TicketMatchTest, ATierThatIsTooDearSaysSoWhenTapped) {
  StartWithButton();
  Mine().Set("tickets", 999);
  TicketMatchModel::RequestMatchData();
  Run("wait 0.2");
  // The balance is 999: a price of 1,000 is one ticket too dear, while a price equal to the
  // balance can be paid and brings no tip.
  const struct {
    int price;
    std::string shown;
    bool isTooDear;
  } cases[] = {{1000, "1,000", true}, {999, "999", false}};
  for (const auto& [price, shown, isTooDear] : cases) {
    const Ref<Node> cell = Template::Load("ticket_cash_cell").Instantiate(Hall().node);
    cell->Get<ViewComponent>()->Init({price, "$5"});
    EXPECT_EQ(cell->FindDeep("ticketsText")->Get<Text>()->GetText(), shown);
    EXPECT_EQ(cell->FindDeep("qqqText")->Get<Text>()->GetText(), "$5");
    cell->Get<Button>()->Click();
    Run("wait 0.1");
    EXPECT_EQ(IsWindowOpen("TicketMatchTipWindow"), isTooDear) << price;
    if (isTooDear) EXPECT_EQ(TextOf("TicketMatchTipWindow/tip"), "not enough");
    // The tip closes by itself; waiting for that keeps it from being taken for the tip of the next
    // case.
    Run("gone TicketMatchTipWindow 3.1");
    cell->Destroy();
  }
}

TEST_F(TicketMatchTest, TheCashOutFollowsTheBalanceAndKeepsItsTiersThroughAnEmptyTable) {
  StartWithButton();
  const auto refresh = [&] {
    TicketMatchModel::RequestMatchData();
    Run("wait 0.2");
  };
  // One ticket short of the selected tier. The refresh with 100,000 must enable the offer in the
  // window that is already open.
  OpenCashOut(99'999);
  Run("gone emailNode 0\ntap offer/exchange\nexpect-text tip You do not have enough tickets yet.");
  Mine().Set("tickets", 100'000);
  refresh();
  Run("until emailNode 0\ngone btnGrayNode 0");
  const std::string tier = TextOf("selectTicketsTex");
  // An empty table must not wipe the tiers already shown: the offer stays enabled and the selected
  // text is the same as before.
  Figures().Set("exchange_config", Json::Array());
  refresh();
  Run("until offer 0\ngone btnGrayNode 0");
  EXPECT_EQ(TextOf("selectTicketsTex"), tier);
}

TEST_F(TicketMatchTest, ARecycledRecordShowsOnlyItsOwnStatus) {
  StartWithButton();
  OpenCashOut(0);
  // Every record holds the amount, but only status 1 shows it. An empty string here means that the
  // text is hidden, so whatever the case before left in the cell would fail the check.
  const struct {
    int status;
    std::string amount, state;
  } cases[] = {{1, "$5", ""}, {2, "", "Declined"}, {9, "", ""}, {0, "", "In review"}};
  for (const auto& [status, amount, state] : cases) {
    Mine().Set("cash_outs", Json::Array({Json::Object({{"status", status}, {"money", "$5"}})}));
    Run("tap records\nuntil dateText");
    EXPECT_EQ(IsShowing("qqqText") ? TextOf("qqqText") : "", amount);
    EXPECT_EQ(IsShowing("desText") ? TextOf("desText") : "", state);
    Run("tap TicketMatchListWindow/closeButton");
  }
}

}  // namespace
}  // namespace tovik
