/*
 * Drives the hall's sale offer through scripted taps and through the hall's task queue, and checks
 * what the player sees, what a purchase brings and how often the queue moves on. Some tests enter
 * the hall and let its popups run; others queue the sale notice themselves and place counting
 * tasks behind it. With those tasks, a release of the queue shows up as a number.
 */
#include "framework/constants/notices/hall.h"
#include "platform/analytics_sink.h"
#include "player/hall_facade/hall_facade.h"
#include "tests/support/spending_test.h"

namespace tovik {
namespace {

constexpr int kSaleShown = 202491079;

class SaleTest : public SpendingTest {
 protected:
  static size_t Asked() { return Server().Received("shop_products").size(); }
  // A number tells one showing from two, where a plain search would not.
  static size_t Count(const std::vector<std::string>& windows, std::string_view name) {
    return static_cast<size_t>(std::ranges::count(windows, name));
  }
};

TEST_F(SaleTest, AListedSalePopsUpOnceAndBuyingItOffersTheNext) {
  Enter(40);
  EXPECT_EQ(Count(DismissPopups(), "HallSaleActivityWindow"), 1u);
  Revisit();
  EXPECT_EQ(Count(DismissPopups(), "HallSaleActivityWindow"), 0u);
  EXPECT_EQ(AnalyticsSink::Find(kSaleShown).size(), 1u);

  Run("tap sale_bundle\nuntil HallSaleActivityWindow\nexpect-text coins 500");
  EXPECT_EQ(TextOf("buy/price"), "0.99<size=45>USD</size>");
  EXPECT_EQ(TextOf("discountPrice"), "9.99<size=32>USD</size>");
  // Taken just before the purchase, because entering and revisiting the hall may ask for the list
  // too. Only a later rise shows that buying asks for it again.
  const size_t asked = Asked();
  const int coins = Coins();
  Run("tap buy\ngone HallSaleActivityWindow\nuntil HallShopBuySuccess\nback\nwait 1");
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_GT(Asked(), asked);

  Run("tap sale_bundle\nuntil HallSale2ActivityWindow\nexpect-text coins 1000\nback");
  Revisit();
  EXPECT_EQ(Count(DismissPopups(), "HallSale2ActivityWindow"), 1u);
}

TEST_F(SaleTest, TheQueueGoesOnOnceHoweverTheWindowIsLeftAndWhenThereIsNoSale) {
  const auto releasesAfter = [this](std::string_view script) {
    int releases = 0;
    // The lambda runs four times in one test, so the value left by the pass before is cleared
    // first.
    User().Game().Set("saleProductId", 0);
    HallFacade::ClearTodoTask();
    HallFacade::AddNoticeTask(NOTICE_PLAY_SALE_ACTIVITY);
    // Neither task asks for the next one. One release of the queue therefore gives 1, a second
    // release would run the other task and give 2, and a window that never lets the queue go on
    // gives 0.
    for (int i = 0; i < 2; ++i) HallFacade::AddTask({kNoOwner, [&releases] { ++releases; }});
    HallFacade::DoNextTask(true);
    Run(script);
    // Leaves time for a late second release to be counted.
    Run("wait 0.5");
    return releases;
  };
  Start(20);
  for (const char* script : {"until HallSaleActivityWindow\ntap closeButton", "until HallSaleActivityWindow\nback",
                             "until HallSaleActivityWindow\ntap buy\nuntil HallShopBuySuccess\nback"}) {
    EXPECT_EQ(releasesAfter(script), 1) << script;
  }
  // A later list that drops the sale hides the button, but the product stays chosen and still pops up once.
  EXPECT_EQ(releasesAfter("gone sale_bundle\nuntil HallSaleActivityWindow\ntap closeButton"), 1);
}

TEST_F(SaleTest, AQueueThatGetsThereBeforeTheListShowsNoSaleAndTheButtonStillComes) {
  // Every request is held back, not just the first, so no repeated request can bring the list
  // before the queue reaches the notice. The delay of 8 still fits into the 10 that the script
  // later allows for the button.
  Server().faults.Add("shop_products", {.delay = 8, .times = server::Fault::kAlways});
  Enter(40);
  EXPECT_EQ(Count(DismissPopups(), "HallSaleActivityWindow"), 0u);
  Run("until sale_bundle 10\ntap sale_bundle\nuntil HallSaleActivityWindow");
}

TEST_F(SaleTest, WithoutAConnectionTheBuyButtonSaysSoAndKeepsTheWindow) {
  Start(20);
  // The final 0 gives the sale window no time to come back: it must still be there once the
  // connection window shows.
  Run("tap sale_bundle\nnet off\ntap buy\nuntil AccountConnectWindow\nuntil HallSaleActivityWindow 0");
  EXPECT_TRUE(Server().Received("shop_make_order").empty());
}

TEST_F(SaleTest, WithTheShopClosedThereIsNoButtonAndTheQueueGoesOn) {
  CloseTheShop();
  Start(20);
  EXPECT_FALSE(IsShowing("sale_bundle"));
  int releases = 0;
  HallFacade::ClearTodoTask();
  HallFacade::AddNoticeTask(NOTICE_PLAY_SALE_ACTIVITY);
  HallFacade::AddTask({kNoOwner, [&releases] { ++releases; }});
  HallFacade::DoNextTask(true);
  // No time passes after DoNextTask, so without a sale the notice has to hand on within that same
  // call.
  EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace tovik
