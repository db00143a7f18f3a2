#include "framework/framework.h"
#include "platform/analytics_sink.h"
#include "player/activity_info/activity_info_model.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_helper.h"
#include "server/core/schedule.h"
#include "tests/support/hall_test.h"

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
  static void ForceStatus(int status) { Server().config.Edit("events/league").Set("status", status); }
  static Json MedalRecord() { return User().Server()["medalMatch"]; }

  /// Closes the hall's other popups until that window shows.
  static void CloseUntil(std::string_view window) {
    for (int closed = 0; closed < 10 && !IsWindowOpen(window); ++closed) {
      Loop::RunUntil([&] { return IsWindowOpen(window) || (BaseWindow::topWindow && BaseWindow::topWindow->IsShow()); },
                     5);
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

  const int64_t unlimited = HeartHelper::InfiniteMillisLeft();
  ReturnFromLevel({.gainStar = 0, .winFlag = true, .star = 1});
  const std::vector<std::string> shown = DismissPopups();
  EXPECT_NE(std::ranges::find(shown, "MedalMatchRankWindow"), shown.end());
  EXPECT_GT(HeartHelper::InfiniteMillisLeft(), unlimited + 60'000);
  EXPECT_FALSE(IsShowing("medal_match_btn/lockNode"));

  WinFirstTry();
  Run("until medal_match_btn/collect_node\nexpect-text collect_text +10\ngone medal_match_btn/collect_node");
  DismissPopups();
  EXPECT_EQ(MedalRecord().GetInt("goldCount"), 1);
  const int coins = PropHelper::GetPropCount(KvConst::PROP_ID::COIN);
  Run("tap medal_match_btn\nuntil MedalMatchRankWindow\nuntil listView\nexpect-text progressText 1/3");
  Run("until MedalMatchGiftWindow\nuntil claimObj\ntap claimObj\ngone MedalMatchGiftWindow");
  EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), coins + 30);
  EXPECT_EQ(MedalRecord()["giftStatus"], Json::Array({2, 0, 0}));
  Run("tap gift2\nuntil giftDetail\ntap maskNode\ngone giftDetail\ntap gift1\nuntil HallTipWindow\ngone "
      "MedalMatchGiftWindow 0");
  Run("tap MedalMatchRankWindow/closeButton\ngone MedalMatchRankWindow");

  // The match ends with the player at the top of the group.
  Mine().Ensure("points").Set(Entry().GetString("sn"), 1000);
  ForceStatus(3);
  Revisit();
  CloseUntil("MedalMatchRankWindow");
  Run("until MedalMatchGiftWindow\nuntil claimObj\ntap claimObj\nuntil MedalMatchGradeUpWindow");
  EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), coins + 30 + 300);
  EXPECT_TRUE(MedalRecord().GetBool("hasClaim"));
  EXPECT_EQ(TextOf("leagueText"), "Bronze");
  Run("tap resume\ngone MedalMatchGradeUpWindow");

  Revisit();
  DismissPopups();
  Run("tap medal_match_btn\nuntil listView\nwait 1");
  EXPECT_FALSE(IsShowing("MedalMatchGiftWindow"));
  EXPECT_EQ(Server().Received("match_receive_prize").size(), 1u);
  EXPECT_TRUE(Driver::Find("medal_match_btn/icon")->Get<Image>()->GetSprite().Path().ends_with("mc_league_bronze"));
}

}  // namespace
}  // namespace tovik
