/*
 * Follows a purchase from ChargeHelper::Charge through the order, the native store and the waiting
 * window to the granted goods, and checks the ways it can fail. While the waiting window is up,
 * the client asks the server for paid orders with profile_fetch_product and acknowledges them with
 * profile_fetch_product_success. Goods must be stored before the acknowledgement goes out, and
 * granted once however often an order is listed. The fixture collects the delivered product ids
 * and the confirmed results, and the last test covers the prices shown.
 */
#include "engine/storage/store.h"
#include "framework/constants/notices/payments.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/store_keys.h"
#include "framework/facade/hooks.h"
#include "framework/framework.h"
#include "platform/accounts.h"
#include "platform/analytics_sink.h"
#include "platform/native_layer.h"
#include "player/props/prop_helper.h"
#include "shell/account/sdk_waitting_windows.h"
#include "shell/purchases/charge_helper.h"
#include "tests/support/hall_test.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;
using server::Fault;

constexpr char kStarter[] = "KV20249P000001", kCoins150[] = "KV20249C000001";

class Purchase : public HallTest, public NoticeListener {
 protected:
  Purchase() {
    Listen(NOTICE_PAYMENT_SUCCESS_RESULT, [this](const std::string& id) { delivered.push_back(id); });
    Listen(NOTICE_CHAGRE_RESULT_CONFIRM, [this](bool succeeded) { confirmed.push_back(succeeded); });
  }

  static int Coins() { return PropHelper::GetPropCount(COIN); }
  // Puts a paid order straight into the server's data, without a purchase. The serial is Json, so
  // a test can pass one of the wrong type, and its dumped form keeps the entries apart: "b" with
  // quotes, true without.
  static void MarkPaid(const Json& sn, const std::string& productId) {
    const Json order = Json::Object({{"product_id", productId}, {"charge", 1.99}, {"sn", sn}});
    Server().world.Ensure(Accounts::GuestId()).Data("orders").Ensure("paid").Set("order " + sn.Dump(), order);
  }

  std::vector<std::string> delivered;
  std::vector<bool> confirmed;
};

TEST_F(Purchase, GrantsTheGoodsOnceAndStoresThemBeforeAcknowledging) {
  Start(2);
  const int coins = Coins();
  std::map<int, int> boosters = PropHelper::GetUserAllProps(true);
  int storedAtAcknowledgement = 0;
  // The initializer of send copies the earlier hook before the assignment replaces it, so the new
  // hook can pass each request on without calling itself.
  Hooks().request = [&, send = Hooks().request](std::string_view key, const Json& params, auto onReply) {
    if (key == "profile_fetch_product_success" && storedAtAcknowledgement == 0) {
      // Reads the stored coins, not those in memory, at the moment of the first acknowledgement.
      // The check for 0 keeps later ones from overwriting the value.
      storedAtAcknowledgement = Json::Parse(Store::GetString(KvConst::KEY_GUEST_INFO)).GetInt("server", "items", COIN);
    }
    send(key, params, onReply);
  };
  // The server goes on listing the order.
  Server().faults.Add("profile_fetch_product", {.repeat = true});

  ChargeHelper::Charge(Json::Object({{"productId", kStarter}}));
  Run("until SDKWaittingWindows 0\n tap native_accept\n tap successNode/ok\n wait 1");
  // The starter pack holds 200 coins, one of each booster and 30 minutes of infinite strength.
  // That is 1,800,000 ms, checked to within 5 seconds because the clock runs on during the
  // purchase.
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(storedAtAcknowledgement, coins + 200);
  for (auto& [id, count] : boosters) ++count;
  EXPECT_EQ(PropHelper::GetUserAllProps(true), boosters);
  EXPECT_NEAR(User().GetLong("server", "infiniteStrengthEndTime") - Clock::WallMs(), 1800'000, 5000);
  // The order was listed and acknowledged repeatedly, yet the single entry in delivered shows that
  // it was granted once.
  EXPECT_GT(Server().Received("profile_fetch_product_success").size(), 1u);
  EXPECT_EQ(delivered, std::vector<std::string>{kStarter});
  EXPECT_EQ(confirmed, std::vector{true});
  EXPECT_EQ(AnalyticsSink::Find(202491103).at(0)["window_name"], "1.99_KV20249P000001");
}

TEST_F(Purchase, EveryFailureShowsItsFaceAndChangesNothing) {
  Start(2);
  const int coins = Coins();
  // The first two roads end in the native store, by cancelling or failing. In the other two the
  // store would accept, but the order is refused or comes back without its order_sn.
  const std::pair<const char*, std::optional<Fault>> kRoads[] = {
      {"cancel", {}},
      {"fail", {}},
      {"accept", Fault{.refuse = 7}},
      {"accept", Fault{.garble = [](const Json& result) { result.Remove("order_sn"); }}},
  };
  for (const auto& [outcome, fault] : kRoads) {
    Run(fmt::format("native store {}", outcome));
    if (fault) Server().faults.Add("shop_make_order", *fault);
    ChargeHelper::Charge(Json::Object({{"productId", kStarter}}));
    // The waiting window has to be gone before the next road starts, or its failNode could be
    // taken for the new one.
    Run("tap failNode/ok\n gone SDKWaittingWindows 0");
  }
  // Round brackets make this four times false, one for each road; braces would make a list of two
  // elements.
  EXPECT_EQ(confirmed, std::vector(4, false));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Server().Received("/stand_in/pay").size(), 0u);
}

TEST_F(Purchase, AnUnansweredOrderEndsAfter126SecondsAndIsForgotten) {
  Start(2);
  Server().faults.Add("shop_make_order", {.drop = true});
  // Exactly the 41 requests of this wait go unanswered, so no reply ends it early, and the next
  // purchase gets its answers again.
  Server().faults.Add("profile_fetch_product", {.drop = true, .times = 41});
  ChargeHelper::Charge(Json::Object({{"productId", kStarter}}));
  Run("wait 29\n gone btnRefresh 0\n tap btnRefresh\n gone btnRefresh 0");
  // 29 and 94 make 123 seconds, at which the window is still up. It goes within 3 more, which
  // gives the 126.
  Run("wait 94\n until SDKWaittingWindows 0\n gone SDKWaittingWindows 3");
  EXPECT_EQ(Server().Received("profile_fetch_product").size(), 41u);

  // Buys a different product, so the forgotten order would be recognised by its id if it were
  // still delivered.
  ChargeHelper::Charge(Json::Object({{"productId", kCoins150}}));
  Run("tap native_accept\n until successNode 1");
  EXPECT_EQ(delivered, std::vector<std::string>{kCoins150});
}

TEST_F(Purchase, OnlyAPurchaseWaitAsksForPaidOrders) {
  Start(2);
  SDKWaittingWindows& waiting = SDKWaittingWindows::Instance();
  // The argument must match exactly: the lower-case "charge" doesn't count as a purchase, just
  // like "Logout" or no argument.
  for (const Args& args : {Args(), Args("Logout"), Args("charge")}) {
    waiting.Show(args);
    Run("wait 7");
    EXPECT_TRUE(IsShowing("SDKWaittingWindows"));
    waiting.Close();
  }
  EXPECT_EQ(Server().Received("profile_fetch_product").size(), 0u);
  // The first answer, an empty list, ends the wait.
  waiting.Show("Charge");
  Run("wait 7");
  EXPECT_EQ(Server().Received("profile_fetch_product").size(), 1u);
  EXPECT_FALSE(IsShowing("SDKWaittingWindows"));
}

TEST_F(Purchase, OrdersPaidInAnEarlierRunAreDeliveredAndConfirmedInTheHall) {
  // Of the four orders, those with an empty serial, an unknown product and a boolean serial
  // deliver nothing. They have to be in place before Enter, which starts the run that finds them.
  MarkPaid("", kStarter);
  MarkPaid("a", "no such product");
  MarkPaid("b", kCoins150);
  MarkPaid(true, kCoins150);
  Enter(2);
  EXPECT_THAT(DismissPopups(), testing::Contains("HallShopBuySuccess"));
  EXPECT_EQ(delivered, std::vector<std::string>{kCoins150});
  EXPECT_EQ(confirmed, std::vector{true});
  // Acknowledging isn't tied to delivering: two acknowledgements go out for one delivered order.
  EXPECT_EQ(Server().Received("profile_fetch_product_success").size(), 2u);
}

class Prices : public PlayerTest {};

TEST_F(Prices, AreInDollarsUntilTheStoreSendsItsOwn) {
  std::string struck;
  for (const std::string& id : ChargeHelper::DiscountedProducts())
    struck += ChargeHelper::GetProductDiscountCost(id, 1).substr(0, 4) + " ";
  EXPECT_EQ(struck, "9.99 9.99 1.99 3.99 4.99 ");
  EXPECT_EQ(ChargeHelper::GetProductCost("KV20249C000002", 24), "4.99<size=24>USD</size>");
  // Joining the two texts checks at once that both are empty: no price for the first product and
  // no struck price for the starter pack.
  EXPECT_EQ(ChargeHelper::GetProductCost("KV20249P000010", 24) + ChargeHelper::GetProductDiscountCost(kStarter, 24),
            "");

  // A reference, read again after the store's answer. The last check therefore relies on the
  // answer changing the existing entry in place.
  const ChargeDetails& coins500 = ChargeHelper::Instance().shopItemsDetails.at("KV20249C000002");
  EXPECT_EQ(std::tie(coins500.productId, coins500.price, coins500.ourProductId),
            std::tuple("com.tovik.quorvanta_ap4.99", "US$4.99", "KV20249P000002"));
  EXPECT_EQ(ChargeHelper::Instance().shopItemsDetails.at("KV20249P000018").price, "$  1.99");
  EXPECT_EQ(ChargeHelper::GetProductProps("KV20249P0000010").size(), 3u);

  // The number 5 and the unknown id must be passed over without losing the valid entry after them.
  // Its 79,000,000,000 micros divided by a million give 79000.00.
  NativeLayer::Answer("get_googlePlayList_success", Json::Parse(R"({"info": [5, {"ourProductId": "other"},
      {"ourProductId": "KV20249C000002", "price_amount_micros": 79000000000, "price_currency_code": "IDR",
       "title": "500 Koin", "price": "Rp 79.000", "productiId": "koin500", "type": "", "description": "Koin"}]})"));
  Loop::Step();
  EXPECT_EQ(ChargeHelper::GetProductCost("KV20249C000002", 24), "79000.00<size=24>IDR</size>");
  // The plain amount stays in dollars although the displayed cost has changed to the store's
  // currency.
  EXPECT_EQ(ChargeHelper::GetProductCostCount("KV20249C000002"), "4.99");
  EXPECT_EQ(ChargeHelper::GetProductTitle("KV20249C000002"), "500 Koin");
  // The empty type in the answer doesn't replace "inapp", while the other fields take the store's
  // values.
  EXPECT_EQ(std::tie(coins500.productId, coins500.price, coins500.type, coins500.description, coins500.ourProductId),
            std::tuple("koin500", "Rp 79.000", "inapp", "Koin", "KV20249C000002"));
}

}  // namespace
}  // namespace tovik
