/*
 * Plays the medal match against the test server: lock and unlock, points and gold medals from
 * wins, gifts, the end and the league prize. Mine reaches the player's data on the server,
 * MedalRecord what the user's own data keeps, and Entry the match as the hall knows it, so a test
 * can set up one side and check the other. Most tests start the hall, steer the status or the
 * points on the server and revisit, then play the windows through scripts.
 */
#include "framework/constants/activity_codes.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "platform/analytics_sink.h"
#include "player/activity_info/activity_info_model.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_helper.h"
#include "server/core/schedule.h"
#include "tests/support/hall_test.h"
#include "tournaments/medal_match/medal_match_scroll_view.h"

namespace tovik {
namespace {

class MedalMatchTest : public HallTest {
 protected:
  /// A day into a round, when the match runs; gifts at 1, 2 and 3 gold medals.
  MedalMatchTest() {
    Clock::SetWallMs(server::CurrentRound(Server(), "league").start + server::kDayMilliseconds);
    Server().config.Edit("rules/medal_match")["medalMatch"].Set("gift", Json::Array({1, 2, 3}));
  }

  static Json Entry() { return ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::leagueMatch); }
  static Json Mine() { return Server().world.Find(User().GetInt("userId")).Data("league"); }
  // The hall learns of the status at a visit, so entering or a Revisit has to follow.
  static void ForceStatus(int status) { Server().config.Edit("events/league").Set("status", status); }
  static Json MedalRecord() { return User().Server()["medalMatch"]; }

  /// Closes the hall's other popups until that window shows.
  static void CloseUntil(std::string_view window) {
    // Gives up after ten popups without reporting it, so the caller's next step has to depend on
    // the window.
    for (int closed = 0; closed < 10 && !IsWindowOpen(window); ++closed) {
      Loop::RunUntil([&] { return IsWindowOpen(window) || (BaseWindow::topWindow && BaseWindow::topWindow->IsShow()); },
                     5);
      // The wait also ends when the wanted window opens, and that one must stay open.
      if (!IsWindowOpen(window) && BaseWindow::topWindow) BaseWindow::topWindow->Close();
    }
  }

  /// A win at the first attempt, as the level screens count it.
  void WinFirstTry() {
    User().AddPlayTimesPerLevel(true);
    ReturnFromLevel({.gainStar = 0, .winFlag = true, .star = 1, .winPlayTimes = 1});
  }
};

TEST_F(MedalMatchTest, IsPlayedFromItsUnlockToItsPrize) {
  Start(29);
  Run("until medal_match_btn/lockNode\nexpect-text lockLevel Level 30\ntap medal_match_btn");
  Run("until MedalMatchLockWindow\nexpect-text bottomText Reach level 30 to join the medal match and compete in "
      "leagues.\ntap MedalMatchLockWindow/closeButton\ngone MedalMatchLockWindow");

  // Taken before the win, because unlocking the match adds over a minute of unlimited hearts.
  const int64_t unlimited = HeartHelper::InfiniteMillisLeft();
  ReturnFromLevel({.gainStar = 0, .winFlag = true, .star = 1});
  const std::vector<std::string> shown = DismissPopups();
  EXPECT_NE(std::ranges::find(shown, "MedalMatchRankWindow"), shown.end());
  EXPECT_GT(HeartHelper::InfiniteMillisLeft(), unlimited + 60'000);
  EXPECT_FALSE(IsShowing("medal_match_btn/lockNode"));

  // A win at the first attempt is worth 10 points and one gold medal, which is enough for the
  // first gift.
  WinFirstTry();
  Run("until medal_match_btn/collect_node\nexpect-text collect_text +10\ngone medal_match_btn/collect_node");
  DismissPopups();
  EXPECT_EQ(MedalRecord().GetInt("goldCount"), 1);
  const int coins = PropHelper::GetPropCount(KvConst::PROP_ID::COIN);
  Run("tap medal_match_btn\nuntil MedalMatchRankWindow\nuntil listView\nexpect-text progressText 1/3");
  Run("until MedalMatchGiftWindow\nuntil claimObj\ntap claimObj\ngone MedalMatchGiftWindow");
  // The first gift adds 30 coins and its status turns to 2, the mark of a claimed one. The rank
  // prize is later counted on top of these 30.
  EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), coins + 30);
  EXPECT_EQ(MedalRecord()["giftStatus"], Json::Array({2, 0, 0}));
  // The second gift holds three props, and its bubble gives each of them 100 units.
  Run("tap gift2\nuntil giftDetail");
  EXPECT_EQ(Driver::Find("giftDetail")->Size().x, 300);
  // A gift already taken answers with a tip; the limit 0 checks at once that no gift window is
  // open.
  Run("tap maskNode\ngone giftDetail\ntap gift1\nuntil HallTipWindow\ngone MedalMatchGiftWindow 0");
  Run("tap MedalMatchRankWindow/closeButton\ngone MedalMatchRankWindow");

  // The match ends with the player at the top of the group.
  Mine().Ensure("points").Set(Entry().GetString("sn"), 1000);
  ForceStatus(3);
  Revisit();
  CloseUntil("MedalMatchRankWindow");
  // The rank prize comes through the same gift window, pays 300 coins and raises the league, which
  // the last check finds in the button's icon.
  Run("until MedalMatchGiftWindow\nuntil claimObj\ntap claimObj\nuntil MedalMatchGradeUpWindow");
  EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), coins + 30 + 300);
  EXPECT_TRUE(MedalRecord().GetBool("hasClaim"));
  EXPECT_EQ(TextOf("leagueText"), "Bronze");
  Run("tap resume\ngone MedalMatchGradeUpWindow");

  Revisit();
  DismissPopups();
  Run("tap medal_match_btn\nuntil listView\nwait 1");
  EXPECT_FALSE(IsShowing("MedalMatchGiftWindow"));
  // A visit after the claim opens no gift window and sends no second claim.
  EXPECT_EQ(Server().Received("match_receive_prize").size(), 1u);
  EXPECT_TRUE(Driver::Find("medal_match_btn/icon")->Get<Image>()->GetSprite().Path().ends_with("mc_league_bronze"));
}

TEST_F(MedalMatchTest, TheLockShowsOfflineOnlyOnceItHasBeenSeenOnline) {
  Start(25, Link::Offline);
  EXPECT_FALSE(IsShowing("medal_match_btn"));
  Run("net on\nclock +11\nnotice tcp_load\nwait 12");
  Revisit();
  DismissPopups();
  Run("until medal_match_btn/lockNode\nnet off");
  Revisit();
  DismissPopups();
  // Having been seen online once, the lock now shows on an offline visit too, and the limit 0
  // allows no waiting for it.
  Run("until medal_match_btn/lockNode 0");
}

TEST_F(MedalMatchTest, EachStatusPopsUpOnceAMatch) {
  const struct {
    int status;
    std::string window;
  } cases[] = {{1, "MedalMatchBeforeWindow"}, {2, "MedalMatchRankWindow"}, {3, "MedalMatchRankWindow"}};
  // Status 1 is set before entering, so its window belongs to the first visit; the later statuses
  // need a Revisit to be seen.
  ForceStatus(1);
  Enter(40);
  for (const auto& [status, window] : cases) {
    SCOPED_TRACE(status);
    if (status > 1) {
      ForceStatus(status);
      Revisit();
    }
    const std::vector<std::string> first = DismissPopups();
    EXPECT_NE(std::ranges::find(first, window), first.end());
    // The status is unchanged, so this second visit must not bring the window back.
    Revisit();
    const std::vector<std::string> again = DismissPopups();
    EXPECT_EQ(std::ranges::find(again, window), again.end());
  }
  // A new match brings its windows again, and its gifts start afresh.
  MedalRecord().Set("goldCount", 3).Set("giftStatus", Json::Array({2, 1, 0}));
  Clock::SetWallMs(Clock::WallMs() + 7 * server::kDayMilliseconds);
  Revisit();
  const std::vector<std::string> next = DismissPopups();
  EXPECT_NE(std::ranges::find(next, "MedalMatchRankWindow"), next.end());
  // The 3 medals and the gift states 2, 1, 0 written above must be gone with the old match.
  EXPECT_EQ(MedalRecord()["giftStatus"], Json::Array({0, 0, 0}));
  EXPECT_EQ(MedalRecord().GetInt("goldCount"), 0);
  EXPECT_EQ(AnalyticsSink::Find(202491139).back()["param_3"], "900");
}

TEST_F(MedalMatchTest, AWinFliesThePointsOfItsAttempt) {
  Start(40);
  // The attempt is the number of starts the win took: 10 points for the first, 6 for the second
  // and 1 for the fifth. Just the first also earns a gold medal, so the count ends at 1.
  const struct {
    int attempt;
    int points;
  } cases[] = {{1, 10}, {2, 6}, {5, 1}};
  for (const auto& [attempt, points] : cases) {
    SCOPED_TRACE(attempt);
    const std::string sn = Entry().GetString("sn");
    const int before = Mine().GetInt("points", sn);
    // Counts as many starts as winPlayTimes reports below, so the two agree.
    for (int start = 0; start < attempt; ++start) User().AddPlayTimesPerLevel(true);
    ReturnFromLevel({.gainStar = 0, .winFlag = true, .star = 1, .winPlayTimes = attempt});
    // Other features may fly their gains in first.
    DismissPopups();
    // The text is looked up inside the button because its node goes away again after the flight.
    const Ref<Node> flown = Driver::Find("medal_match_btn")->FindDeep("collect_text");
    EXPECT_EQ(flown->Get<Text>()->GetText(), "+" + std::to_string(points));
    EXPECT_EQ(Mine().GetInt("points", sn), before + points);
  }
  EXPECT_EQ(MedalRecord().GetInt("goldCount"), 1);
}

TEST_F(MedalMatchTest, ARankPrizeIsGrantedOnlyByASuccessfulReply) {
  Start(40);
  const std::string sn = Entry().GetString("sn");
  Mine().Ensure("points").Set(sn, 1000);
  ForceStatus(3);
  const int coins = PropHelper::GetPropCount(KvConst::PROP_ID::COIN);
  // The server has taken the claim, but says otherwise.
  Server().faults.Add("match_receive_prize", {.garble = [](const Json& result) { result.Set("code", 400001); }});
  Revisit();
  CloseUntil("MedalMatchRankWindow");
  Run("until claimObj\ntap claimObj\ngone MedalMatchRankWindow");
  // The server has booked the prize, but the failing code has to keep the client from paying it or
  // marking it as claimed.
  EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), coins);
  EXPECT_FALSE(MedalRecord().GetBool("hasClaim"));
  // Undoes the server's side of that claim, or the second one would find this match already
  // claimed.
  Mine().Set("grade", 1)["claimed"].Remove(sn);

  // The player closes the window before the server has answered.
  Server().faults.Add("match_receive_prize", {.delay = 2});
  Run("tap medal_match_btn\nuntil claimObj\ntap claimObj\ntap MedalMatchRankWindow/closeButton");
  // The limit 0 proves that the window is shut before the delayed reply, which still has to pay
  // and bring the grade window.
  Run("gone MedalMatchRankWindow 0\nuntil MedalMatchGradeUpWindow 3");
  EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), coins + 300);
  EXPECT_TRUE(MedalRecord().GetBool("hasClaim"));
}

TEST_F(MedalMatchTest, AnEndWithoutPrizeIsClaimedByTheCloseButton) {
  Start(40);
  ForceStatus(3);
  Revisit();
  CloseUntil("MedalMatchRankWindow");
  // Here the close button does the claiming: the record is marked as claimed and the grade is 1
  // afterwards.
  Run("until listView\ntap MedalMatchRankWindow/closeButton\nuntil MedalMatchGradeMidWindow");
  EXPECT_TRUE(MedalRecord().GetBool("hasClaim"));
  EXPECT_EQ(Mine().GetInt("grade"), 1);
}

TEST_F(MedalMatchTest, TheRankListKeepsFifteenRowsAndStartsNearTheOwnOne) {
  Start(40);
  Run("tap medal_match_btn\nuntil listView");
  MedalMatchScrollView& list = *Driver::Find("listView")->Get<MedalMatchScrollView>();
  /// Rows named by their place in the whole list.
  const auto rows = [](int from, int count) {
    std::vector<Json> made;
    for (int i = from; i < from + count; ++i) {
      made.push_back(
          Json::Object({{"point", 100 - i}, {"user_info", Json::Object({{"name", fmt::format("p{}", i)}})}}));
    }
    return Json::ArrayOf(made);
  };
  // Views move down the list as it scrolls, so the order of the children need not follow the rows;
  // hence the sort. Inactive cells are not counted.
  const auto shownRows = [] {
    std::vector<int> shown;
    for (const Ref<Node> cell : Driver::Find("listView/content")->Children()) {
      if (const auto row = cell->Get<MedalMatchCell>(); row && cell->IsActiveSelf()) shown.push_back(row->index);
    }
    std::ranges::sort(shown);
    return shown;
  };
  // The value of self counts from 1, and the views start five rows before the own one: 30 has
  // index 29, so 24 comes first. 45 would give 39, but 15 views of 50 rows start at 35 at the
  // latest, and 3 would fall below 0. A list of 10 rows gets 10 views.
  const struct {
    int up, hold, down, self, first, views;
  } cases[] = {{0, 10, 0, 4, 0, 10}, {10, 20, 20, 30, 24, 15}, {10, 20, 20, 45, 35, 15}, {10, 20, 20, 3, 0, 15}};
  for (const auto& [up, hold, down, self, first, views] : cases) {
    SCOPED_TRACE(self);
    list.Setup(Json::Object({{"up", rows(0, up)}, {"hold", rows(up, hold)}, {"down", rows(up + hold, down)}}), self);
    Run("wait 0.1");
    const std::vector<int> shown = shownRows();
    ASSERT_EQ(std::ssize(shown), views);
    EXPECT_EQ(shown.front(), first);
    // Cells are named by their index, one less than self.
    const std::string own = fmt::format("listView/content/{}/", self - 1);
    EXPECT_EQ(TextOf(own + "selfName"), fmt::format("p{}", self - 1));
    EXPECT_TRUE(IsShowing(own + "selfBg"));
  }
  // Rows 10 and 30 open the second and third groups. From 9 to 10 the distance is 140, while 10 to
  // 30 averages about 112 a row, so the start of the second group takes extra space.
  EXPECT_EQ(list.RowY(9), -1110);
  EXPECT_EQ(list.RowY(10), -1250);
  EXPECT_EQ(list.RowY(30), -3485);

  // Scrolling to the end moves the views down the list without making more.
  Run("wheel 360 400 -60\nwait 2");
  const std::vector<int> shown = shownRows();
  EXPECT_EQ(std::ssize(shown), 15);
  // The groups of 10, 20 and 20 rows end at index 49.
  EXPECT_EQ(shown.back(), 49);
}

}  // namespace
}  // namespace tovik
