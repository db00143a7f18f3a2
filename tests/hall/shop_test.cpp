/*
 * Runs the shop page of the hall and the shop window opened for a need of coins, with a simulated
 * store, ads and network. Tests set the level, the coins and the store's answer, play a script of
 * taps, and then check the products on show, the balance and the letters that Recorder adds to
 * outcomes. In these letters S stands for an opener that got what it asked for and F for one that
 * did not.
 */
#include <fmt/ranges.h>

#include "ads/config/ads_config_model.h"
#include "engine/ui/scroll_view.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/prop_codes.h"
#include "hall/shop/shop_cell.h"
#include "tests/support/spending_test.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

class ShopTest : public SpendingTest {
 protected:
  /// The ends of the ids of the products on show, as in "P1 C1".
  static std::string Shown(std::string_view shop) {
    // Takes the letter at index 7 of the product id and the number after it; stoi drops leading
    // zeros, so a tail of "P01" reads "P1". An id without digits from index 8 on would throw.
    std::vector<std::string> ids;
    for (const Ref<ShopCell> cell : Driver::Find(shop)->GetAllInChildren<ShopCell>(Search::Active)) {
      ids.push_back(fmt::format("{}{}", cell->productId[7], std::stoi(cell->productId.substr(8))));
    }
    return fmt::format("{}", fmt::join(ids, " "));
  }

  void OpenWindow(int needCoin) {
    PopupWindow("GameShopWindow", {ShopShowData{needCoin}, Recorder(), KvConst::TO_SHOP::OUTOFMOVE});
    driver.Run("wait 1.5");
  }

  // Changes the ads configuration held in memory; the tests here call it after Start.
  static void CapFreeCoinsAt(int videos) {
    GetModel<AdsConfigModel>().GetValue("displayConfig", "maxAdsTimes").Set("MainDailyGift", videos);
  }
};

TEST_F(ShopTest, ThePageSellsAnOfferOnce) {
  Start(21);
  driver.Run("tap shopTab\nwait 1");
  EXPECT_EQ(Shown("HallShopView"), "P7 P1 P2 P3 P4 P5 P6 C1 C2 C3 C4 C5 C6");
  driver.Run("tap cell[0]/buy\nuntil HallShopBuySuccess\nback\nwait 1");
  EXPECT_EQ(Coins(), 1000);
  // P7 is the offer: once bought it leaves the list, and the other products keep their order.
  EXPECT_EQ(Shown("HallShopView"), "P1 P2 P3 P4 P5 P6 C1 C2 C3 C4 C5 C6");
}

TEST_F(ShopTest, ThePageShowsFromItsTopAgainAfterAPurchase) {
  Start(21);
  driver.Run("tap shopTab\nwait 1\nwheel 360 640 -30\nwait 2");
  const Ref<ScrollView> page = Driver::Find("HallShopView/haveShop")->Get<ScrollView>();
  const float scrolled = page->Offset().y;
  // Makes sure that the page really was far down, or the final check for the top would pass
  // without proving anything.
  ASSERT_GT(scrolled, 500);
  // Of the thirteen products on the page this is the last, so it can be bought from the scrolled
  // position.
  driver.Run("tap cell[12]/buy\nuntil HallShopBuySuccess\nback\nwait 1");
  EXPECT_NEAR(page->Offset().y, 0, 1);
}

TEST_F(ShopTest, OfflineThePageSaysSoAndBlocksNothing) {
  Start(21, Link::Offline);
  // Leaving the tab and starting a level must still work while the page reports the lost
  // connection.
  driver.Run("tap shopTab\nuntil noConnection\ntap homeTab\ntap levelBtn\nuntil HallGameTipWindow");
}

TEST_F(ShopTest, InALevelWhatCoversTheNeedComesFirst) {
  Start(8);
  EnterLevel();
  OpenWindow(300);
  // For a need of 300 the window starts with two products; "more" then brings the full list and
  // disappears.
  EXPECT_EQ(Shown("GameShopWindow"), "C2 C3");
  driver.Run("tap more");
  EXPECT_EQ(Shown("GameShopWindow"), "P1 P2 P3 P4 P5 P6 C1 C2 C3 C4 C5 C6");
  EXPECT_FALSE(IsShowing("more"));
}

TEST_F(ShopTest, TheWindowAnswersItsOpenerOnceHoweverItCloses) {
  Start(8);
  EnterLevel();
  // Each row closes the window in another way, and just the completed purchase answers S. The rows
  // share one session, so order matters: the last one relies on the network that the row before it
  // switched off.
  const std::pair<const char*, const char*> rows[] = {
      {"tap cell[0]/buy\nuntil HallShopBuySuccess\nback", "S"},
      {"native store cancel\ntap cell[0]/buy\nuntil HallShopBuySuccess\nback", "F"},
      {"back\ntap ADDailyCoinWindow/closeButton", "F"},
      {"back\ntap watch\nuntil ADRewardCoinWindow\ngone ADRewardCoinWindow", "F"},
      {"native store silence\ntap cell[0]/buy\nnet off\ngone GameShopWindow 130", "F"},
      {"until noConnection\ntap GameShopWindow/closeButton", "F"},
  };
  for (const auto& [script, outcome] : rows) {
    SCOPED_TRACE(script);
    // Cleared for each row, so a second answer would show as two letters instead of one.
    outcomes.clear();
    OpenWindow(100);
    driver.Run(script);
    driver.Run("gone GameShopWindow 0");
    EXPECT_EQ(outcomes, outcome);
  }
}

TEST_F(ShopTest, APurchaseAfterACancelledOneCompletesWhatThePlayerCameFor) {
  Start(8);
  SetCoins(10);
  SetStock(BOMB, 0);
  driver.Run("tap levelBtn\ntap booster[1]\ntap HallBuyPropWindow/buy\nuntil GameShopWindow/cell\nwait 2");
  // The cancelled purchase must leave the chain of windows alive, so that the accepted one can
  // still pay for the bombs and go on to the level.
  driver.Run("native store cancel\ntap GameShopWindow/cell[0]/buy\nuntil HallShopBuySuccess\nback\nwait 2");
  driver.Run(
      "native store accept\ntap GameShopWindow/cell[0]/buy\nuntil HallShopBuySuccess\nback\nuntil HallGameTipWindow");
  EXPECT_EQ(Server().Received("shop_products").back().GetInt("coin"), 0);
  EXPECT_EQ(Stock(BOMB), 1 + 3);
  // The product brings 200 coins to the 10 at hand, and the bombs then take 150, which leaves 60.
  EXPECT_EQ(Coins(), 10 + 200 - 150);
}

TEST_F(ShopTest, CoinsBoughtForABoosterThatStillFallShortSendThePlayerBack) {
  Start(8);
  SetCoins(0);
  PopupWindow("HallBuyPropWindow", {GLOVE, Recorder()});
  driver.Run("tap buy\nuntil GameShopWindow/cell\nwait 2");
  ASSERT_EQ(Shown("GameShopWindow"), "P1 P2 P3 P4 P5 P6 C1 C2 C3 C4 C5 C6");
  // 200 coins, of the 400 that the gloves cost.
  driver.Run("tap GameShopWindow/cell[0]/buy\nuntil HallShopBuySuccess\nback\nwait 2");
  // The opener hears of a failure and its window closes, but the 200 coins bought on the way stay.
  EXPECT_EQ(outcomes, "F");
  EXPECT_EQ(Coins(), 200);
  EXPECT_FALSE(IsWindowOpen("HallBuyPropWindow"));

  outcomes.clear();
  PopupWindow("HallBuyPropWindow", {ROCKET, Recorder()});
  driver.Run("tap buy\nwait 1");
  EXPECT_EQ(outcomes, "S");
  // The rocket costs 100, which the 200 coins left from the first half cover.
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ShopTest, WithoutAShopThePagePaysForVideosAfterAWaitAndUpToItsCap) {
  CloseTheShop();
  Start(21);
  CapFreeCoinsAt(2);
  driver.Run("tap shopTab\nwait 1\ntap CoinAdBtn_free\nuntil ADRewardCoinWindow\ngone ADRewardCoinWindow 1.6");
  driver.Run("tap CoinAdBtn_time\nexpect-text HallTipWindow More free coins in 2 min.");
  // Two minutes later the button is free again. The second video uses up the cap of 2, so the page
  // changes to its button without an ad.
  driver.Run("clock +120\nuntil CoinAdBtn_free\ntap CoinAdBtn_free\nuntil noAdBtn\nwait 7\nexpect-text gold 550");
  EXPECT_EQ(Coins(), 550);
}

TEST_F(ShopTest, AWaitingFreeCoinsButtonTellsTheMinutesItsCountdownShowsPlusOne) {
  CloseTheShop();
  Start(21);
  driver.Run("tap shopTab\nwait 1");
  // The countdown reads hours, minutes and seconds; only its minutes are told.
  const std::pair<int, const char*> waits[] = {{330, "00:05:30"}, {3930, "01:05:30"}};
  for (const auto& [seconds, shown] : waits) {
    // The extra 500 ms keep the countdown on the expected second after the 0.2 s wait: 330.5 s
    // less 0.2 s still reads 00:05:30.
    User().Game().Set("dailyCoinAdEndTime", GlobalFunc::CurrentTimeMillis() + seconds * 1000 + 500);
    SendNotification(NOTICE_CHANGE_USER);
    driver.Run(fmt::format("wait 0.2\nexpect-text CoinAdBtnTimer {}\ntap CoinAdBtn_time", shown));
    // Both waits show 05 as their minutes and so give 6; the hour of the second is left out.
    driver.Run("expect-text HallTipWindow More free coins in 6 min.");
  }
}

TEST_F(ShopTest, WithoutAShopAVideoPaysTowardsThePrice) {
  CloseTheShop();
  Start(21);
  CapFreeCoinsAt(1);
  SetCoins(50);
  PopupWindow("HallBuyPropWindow", {ROCKET, Recorder()});
  // A cancelled video pays nothing and leaves the window open for another try.
  driver.Run("tap buy\nnative ad cancel\ntap watch\nwait 2");
  EXPECT_EQ(Coins(), 50);
  driver.Run("native ad accept\ntap watch\nuntil ADRewardCoinWindow\nback\nuntil ADRewardCoinWindow 0");
  driver.Run("expect-text ADRewardCoinWindow/titleObjs Coins for you!");
  driver.Run("gone ADRewardCoinWindow\ntap buy\nexpect-text HallTipWindow Not enough coins!");
  // One video adds 25 to the 50, still short of the rocket's 100. The cap of 1 is then spent, and
  // the opener has had no answer yet.
  EXPECT_EQ(Coins(), 75);
  EXPECT_EQ(outcomes, "");
}

}  // namespace
}  // namespace tovik
