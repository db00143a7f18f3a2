/*
 * Checks the bars of the hall: the coin balance, the lives counter and the team badge, and the
 * prizes that fly to them. Each test changes the player's data, sends the notices that the hall
 * listens to, lets a driver script pass the time, and then reads labels, counts icons or compares
 * the drawing order. The data changes at once while the shown numbers follow as the icons land, so
 * the moment of each check matters.
 */
#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/notices/teams.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_helper.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

class HallBarsTest : public HallTest {
 protected:
  HallBarsTest() { Start(4, Link::Offline); }

  static int ShownCoins() { return std::stoi(TextOf("HallTopView/gold")); }
  // Counts active icons only, as one that has landed may stay behind inactive.
  static int FlyingIcons() {
    return static_cast<int>(std::ranges::count_if(Hall().RootTransParent->Children(), [](Ref<Node> child) {
      return child->name == "flying_icon" && child->IsActiveSelf();
    }));
  }
  /// The names of the nodes under the canvas that hold what is drawn, from the back to the front, each once.
  static std::vector<std::string> DrawnFromTheBack() {
    DrawOrder order;
    order.Collect(DrawOrder::Include::Visible);
    std::vector<std::string> names;
    const std::vector<Ref<Node>> layers = {ViewHelper::UICanvas, Hall().RootTransParent,
                                           Driver::Find("HallBottomView")};
    for (size_t i = 0; i < order.Count(); ++i) {
      // Climbs from the drawable to the node directly under one of the layers. A drawable outside
      // them all ends up under the name of its root.
      Ref<Node> top = order[i].drawable->node;
      while (top->Parent() && std::ranges::count(layers, top->Parent()) == 0) top = top->Parent();
      // Only neighbours with the same name are merged, so a name comes back if something else is
      // drawn in between.
      if (names.empty() || names.back() != top->name) names.push_back(top->name);
    }
    return names;
  }
};

TEST_F(HallBarsTest, CoinsAreCountedAsTheyLand) {
  struct Case {
    int gain, icons, firstShare;
  };
  // The first icon carries the remainder: 1000 coins on 15 icons are 66 each with 10 over, so it
  // brings 76. For 31 coins it is 2 + 1 = 3.
  for (const Case& flight : {Case{1, 1, 1}, Case{31, 15, 3}, Case{1000, 15, 76}}) {
    SCOPED_TRACE(flight.gain);
    const int before = ShownCoins();
    int shownAtTheEnd = 0;
    PropHelper::ChangePropCount(COIN, flight.gain);
    SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData{{kNoOwner, [&] { shownAtTheEnd = ShownCoins(); }}});
    // At 2.4 s all icons are out and none has landed; 0.15 s later the first one has.
    driver.Run("wait 2.4");
    EXPECT_EQ(FlyingIcons(), flight.icons);
    EXPECT_EQ(ShownCoins(), before);
    driver.Run("wait 0.15");
    EXPECT_EQ(ShownCoins(), before + flight.firstShare);
    driver.Run("wait 2");
    EXPECT_EQ(shownAtTheEnd, before + flight.gain);
    EXPECT_EQ(FlyingIcons(), 0);
  }
}

TEST_F(HallBarsTest, AWindowThatOpensDuringAFlightCoversIt) {
  PropHelper::ChangePropCount(COIN, 40);
  PropHelper::ChangePropCount(HEART_TIME, 600);
  driver.Run("wait 0.3\ntap settings\nuntil HallSettingsWindow\nwait 0.5");
  const std::string windowName = Driver::Find("HallSettingsWindow")->name;
  const std::vector<std::string> drawn = DrawnFromTheBack();
  const auto window = std::ranges::find(drawn, windowName);
  ASSERT_NE(window, drawn.end());
  // Each flying part must be drawn, but not from the window onwards, which is the part in front.
  for (const char* flight : {"flying_icon", "flying_label", "heartTimeMark"}) {
    EXPECT_NE(std::ranges::find(drawn, flight), drawn.end()) << flight;
    EXPECT_EQ(std::find(window, drawn.end(), flight), drawn.end()) << flight;
  }
  // The unlimited lives fly from the middle too, and their rays would hide the amount.
  EXPECT_LT(std::ranges::find(drawn, "heartTimeMark"), std::ranges::find(drawn, "flying_label"));

  // The lives counter that they fly to stands out until it has dipped, but leaves the touches to the window.
  const auto livesOverWindow = [&] {
    const std::vector<std::string> now = DrawnFromTheBack();
    return std::find(std::ranges::find(now, windowName), now.end(), "hall_top") != now.end();
  };
  const Ref<Node> lives = Driver::Find("HallTopView/content/lives");
  const auto livesTouchable = [&] {
    DrawOrder order;
    order.Collect(DrawOrder::Include::Touchable);
    for (size_t i = 0; i < order.Count(); ++i) {
      if (order[i].takesInput && order[i].drawable->node->IsInside(lives)) return true;
    }
    return false;
  };
  // For this moment the counter is drawn over the window but takes no touches; two seconds later
  // both are the other way round.
  EXPECT_TRUE(livesOverWindow());
  EXPECT_FALSE(livesTouchable());
  driver.Run("wait 2");
  EXPECT_FALSE(livesOverWindow());
  EXPECT_TRUE(livesTouchable());
}

TEST_F(HallBarsTest, TheBalanceEndsExactWhateverHappensDuringAFlight) {
  const int before = ShownCoins();
  // The changes add up to nothing. Spending shows at once, so after 1 s the label is 100 lower
  // while the gains are still flying.
  for (const int change : {-100, 40, 60}) PropHelper::ChangePropCount(COIN, change);
  driver.Run("wait 1");
  EXPECT_EQ(ShownCoins(), before - 100);
  // A coin notice in mid-flight must not make the landing coins count twice.
  SendNotification(NOTICE_CHANGE_COIN);
  driver.Run("wait 4");
  EXPECT_EQ(ShownCoins(), before);
}

TEST_F(HallBarsTest, LivesCountDownComeBackAndTurnUnlimited) {
  driver.Run("expect-text nextLiveTime Full\ntap addLife\nuntil HallTipWindow");

  HeartHelper::ReduceHeart();
  SendNotification(NOTICE_CHANGE_HEART);
  driver.Run("expect-text nowLiveLabel 9\nexpect-text nextLiveTime 30:00");
  // 1800 s is the full 30 minutes that one life takes.
  driver.Run("clock +1800\nwait 1.1\nexpect-text nowLiveLabel 10\nexpect-text nextLiveTime Full");

  PropHelper::ChangePropCount(HEART_TIME, 7200);
  driver.Run("until heartTimeMark 1\ngone heartTimeMark 3\nuntil nowLiveInfitObj 0.1\ngone nowLiveLabel 0.1");
  // Two hours less a few seconds; the last digit is left open because it depends on the time
  // waited.
  EXPECT_TRUE(TextOf("nextLiveTime").starts_with("01:59:5"));
}

TEST_F(HallBarsTest, OnlyLivesFromTheInboxRaiseTheCounter) {
  // Two of ten lives are gone, so the counter stands at 8. The 24 hearts fly but leave it there,
  // since they are not lives in use yet.
  for (int i = 0; i < 2; ++i) HeartHelper::ReduceHeart();
  SendNotification(NOTICE_CHANGE_HEART);
  PropHelper::ChangePropCount(HEART, 24);
  driver.Run("wait 1");
  EXPECT_EQ(FlyingIcons(), 24);
  driver.Run("wait 5\nexpect-text nowLiveLabel 8");

  HeartHelper::AddOneHeart();
  // The -1 is the heart taken out of the inbox for the life just added.
  SendNotification(NOTICE_PROPS_CHANGE, PropChanges{{HEART, {PropInfo{HEART, -1}}}});
  driver.Run("wait 3\nexpect-text nowLiveLabel 9");
}

TEST_F(HallBarsTest, TheTeamBadgePrefersAskingToHelping) {
  struct Case {
    bool canAsk;
    int inbox, requests;
    std::string green, red;
  };
  const auto shown = [](const char* badge) { return IsShowing(badge) ? TextOf(badge) : ""; };
  // With 9 lives in the inbox and asking allowed, the green 1 hides the three requests. With 10,
  // asking is off and the red 3 appears.
  for (const Case& team : {Case{true, 9, 3, "1", ""}, Case{true, 10, 3, "", "3"}, Case{false, 0, 0, "", ""}}) {
    User().Game().Set("canRequestHelp", team.canAsk).Set("canHelpNum", team.requests);
    User().Server().Set("lives_list", Json::ArrayOf(std::vector(team.inbox, Json::Object())));
    SendNotification(NOTICE_TEAM_RED_CHANGE);
    EXPECT_EQ(shown("teamCountNode/green"), team.green);
    EXPECT_EQ(shown("teamCountNode/red"), team.red);
    EXPECT_EQ(IsShowing("teamCountNode"), !team.green.empty() || !team.red.empty());
  }
}

}  // namespace
}  // namespace tovik
