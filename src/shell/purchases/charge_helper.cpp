/*
 * Carries a purchase from the player's choice to the granted goods. A purchase first asks the
 * server for an order number, and only with that number does the native store charge. Goods come
 * from the server's list of orders, fetched after a store success or a push, never from the
 * store's message itself. The saved "charge_sn" table remembers which numbers were granted, so a
 * list may safely repeat them. Store price lists, failures and cancels arrive as native events.
 */
#include "shell/purchases/charge_helper.h"

#include "ads/analytics/af_client_log.h"
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/payments.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "shell/account/sdk_waitting_windows.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

/// Between scenes there is nowhere to show it, so it waits for the hall.
void ShowResult(bool succeeded) {
  const auto show = [succeeded] { PopupWindow("HallShopBuySuccess", succeeded); };
  // A null canvas means that no scene can show the window now.
  if (ViewHelper::UICanvas) return show();
  HallFacade::AddTask({kNoOwner, show});
}

// Ends the wait, shows the failed result and logs it with no revenue and no order number.
void Fail(std::string_view status, std::string_view detail) {
  SendNotification(NOTICE_SDK_WAITTING_BACK);
  ShowResult(false);
  BIClientLog::GAME_CHARGE_CALLBACK(status, detail, 0, "");
}

}  // namespace

void ChargeHelper::Init() {
  ChargeHelper& helper = Instance();
  helper.Listen(ProtocolConfig::NoticeOf("profile_fetch_product"), &ChargeHelper::newCharge);
  // As `RequestNewCharge`, but pushes of new orders may come by the thousand, and one answer holds the orders of all.
  helper.Listen(ProtocolConfig::NoticeOf("profile_new_order_notice"), [] { RequestLatest("profile_fetch_product"); });
  helper.Listen(NOTICE_METHOD_PAYMENT, &ChargeHelper::ChoosePaymentMethod);
  // Lasting, so that an order left unanswered cannot hold up the next purchase.
  helper.Listen(ProtocolConfig::NoticeOf("shop_make_order"), &ChargeHelper::OnOrderMade);

  UnitySDKNotificationCenter& native = UnitySDKNotificationCenter::defaultCenter();
  // Wraps a member function as a native listener. The member pointer is captured by value, since
  // `handle`'s parameter is gone by the time an event arrives.
  const auto handle = [&helper](void (ChargeHelper::*handler)(const UnitySDKNotification&)) {
    return [&helper, handler](const UnitySDKNotification& event) { (helper.*handler)(event); };
  };
  native.addEventLisener(UnitySDKEventType::GET_GGLIST_SUCCESS, &helper, handle(&ChargeHelper::GetInofListCall));
  native.addEventLisener(UnitySDKEventType::CHARGE_FAIL, &helper, handle(&ChargeHelper::ChargeFail));
  native.addEventLisener(UnitySDKEventType::CHARGE_CANCEL, &helper, handle(&ChargeHelper::ChargCancel));
  // The store's success grants nothing by itself; it only asks the server for the orders.
  native.addEventLisener(UnitySDKEventType::CHARGE_SUCCESS, &helper, [](const auto&) { RequestNewCharge(); });
}

void ChargeHelper::Charge(const Json& product, Ref<Object> objc) {
  // The clone keeps the caller's later edits to the product out of the pending purchase.
  Instance().ChoosePaymentMethod({product.Clone(), objc, ""});
}

void ChargeHelper::RequestNewCharge(const Json&) { Request("profile_fetch_product"); }

void ChargeHelper::ClearCacheProducts() {
  UserInfoModel::Instance().Game().Remove("products");
  UserInfoModel::Instance().Save();
}

void ChargeHelper::ChoosePaymentMethod(const PayObject& purchase) {
  SDKWaittingWindows::Instance().Show("Charge");
  // Set before the request, so that the reply finds it. There is one slot: a second purchase
  // replaces the first.
  pending = purchase;
  Request("shop_make_order");
}

void ChargeHelper::OnOrderMade(const Json& result) {
  // The slot is emptied whatever the outcome, so a further reply without a new purchase finds
  // nothing and charges nothing.
  const std::optional<PayObject> purchase = std::exchange(pending, std::nullopt);
  // Once the wait is over the player no longer expects to pay.
  if (!purchase || !GameRunningData::Instance().isWaittingSDK) return;
  const std::string sn = result.GetString("order_sn"), productId = purchase->data.GetString("productId");
  const std::string price = GetProductCostCount(productId);
  // A product without a price ends the wait quietly, with neither a result window nor a log entry.
  if (price.empty()) return SDKWaittingWindows::Instance().Close();
  // A reply with code 0 but no order number counts as a failure too, because the charge needs the
  // number.
  if (result.GetInt("code") != 0 || sn.empty()) return Fail("failure", "shop_make_order");
  SDKInterface::charge(productId, "", price, "1", purchase->type, sn);
}

void ChargeHelper::newCharge(const Json& result) {
  const Json orders = result.Find("list");
  // A refused or malformed answer grants nothing and acknowledges nothing, so its orders remain
  // for a later fetch.
  if (result.GetInt("code") != 0 || !orders.IsArray()) {
    BIClientLog::GAME_CHARGE_CALLBACK("analyzefailure", "", 0, "");
    return ClearCacheProducts();
  }
  const Json granted = UserInfoModel::Instance().Game().Ensure("charge_sn");
  for (const Json& order : orders.Items()) {
    const std::string productId = order.GetString("product_id"), sn = order.GetString("sn");
    // Goods are granted once for each number, so a number that has been garbled into another kind would grant them
    // again.
    if (sn.empty() || !order.Find("sn").IsString()) continue;
    // An order granted before is only acknowledged again: its revenue and its purchase count were taken then.
    const bool isNew = !granted.GetBool(sn) && shopItems.contains(productId);
    const float revenue = order.GetFloat("charge");
    if (isNew) {
      AFClientLog::AF_PURCHASE(revenue);
      BIClientLog::GAME_CHARGE_CALLBACK("success", productId, revenue, sn);
    }
    // Called for old orders as well, because it also sends the acknowledgement. `isNew` was worked
    // out beforehand, since this call marks the number as granted.
    AddProp(GetProductProps(productId), sn, revenue, productId);
    if (isNew) SendNotification(NOTICE_PAYMENT_SUCCESS_RESULT, productId);
  }
  // An empty list is logged, yet still ends the wait below like any other.
  if (orders.Size() == 0) BIClientLog::GAME_CHARGE_CALLBACK("analyzefailure", "result_list count <= 0", 0, "");
  SendNotification(NOTICE_SDK_WAITTING_BACK);
  UserInfoModel::Instance().SyncLocalDataToServer();
  ClearCacheProducts();
}

// Grants an order's goods at most once, then marks, saves and acknowledges it. The table is
// checked here again, so a number that stands twice in one list is still granted once.
void ChargeHelper::AddProp(const std::vector<PropInfo>& props, const std::string& sn, float cost,
                           const std::string& productId) {
  UserInfoModel& user = UserInfoModel::Instance();
  const Json granted = user.Game().Ensure("charge_sn");
  // A product with nothing to grant shows nothing either.
  if (!granted.GetBool(sn) && !props.empty()) {
    // The source of the goods in the log: a cost of 4.99 for the product "p1" gives "4.99_p1".
    const std::string source = fmt::format("{}_{}", cost, productId);
    for (const PropInfo& prop : props) {
      if (prop.propId == KvConst::PROP_ID::COIN) {
        BIClientLog::LIVE_COIN_DETAIL("pro_coins", source, prop.count);
      } else if (prop.propId != KvConst::PROP_ID::HEART_TIME) {
        // Props other than coins add their id to the source. HEART_TIME is granted below without
        // an entry in this log.
        BIClientLog::LIVE_COIN_DETAIL("pro_prop", fmt::format("{}_{}", source, prop.propId), prop.count);
      }
      PropHelper::ChangePropCount(prop);
    }
    ShowResult(true);
  }
  // Marked even when there was nothing to grant, and before the save, so that the goods and their
  // mark reach the disk together.
  granted.Set(sn, true);
  // The server forgets an order once it is acknowledged, so the goods must be on the disk by then.
  user.SaveNow();
  // Sent again for an order granted earlier, in case the server did not get the first
  // acknowledgement.
  Request("profile_fetch_product_success", Json::Object({{"sn", sn}}));
  user.SyncLocalDataToServer();
}

// Fills the known products with the store's details. Entries for products that `shopItemsDetails`
// does not hold are skipped, so the list never adds a product.
void ChargeHelper::GetInofListCall(const UnitySDKNotification& event) {
  const Json entries = event.Parse().Find("info");
  if (!entries.IsArray()) return;
  bool isReported = false;
  for (const Json& entry : entries.Items()) {
    const std::string id = entry.GetString("ourProductId");
    const auto found = shopItemsDetails.find(id);
    if (id.empty() || found == shopItemsDetails.end()) continue;
    ChargeDetails& product = found->second;
    product.ourProductId = id;
    const auto copy = [&entry](std::string_view member, std::string& field) {
      // An empty or missing value leaves the field as it was, so a partial entry does not wipe
      // earlier details.
      if (const std::string value = entry.GetString(member); !value.empty()) field = value;
    };
    copy("price", product.price);
    copy("type", product.type);
    // The store's list spells it so.
    copy("productiId", product.productId);
    copy("price_currency_code", product.price_currency_code);
    copy("title", product.title);
    if (const int64_t micros = entry.GetLong("price_amount_micros"); micros > 0) product.price_amount_micros = micros;
    copy("description", product.description);
    const std::string currency = entry.GetString("price_currency_code");
    // The flag flips at the first entry that has a currency, so a list of many products reports
    // the currency once. Entries without one do not use up the report.
    if (!currency.empty() && !std::exchange(isReported, true)) BIClientLog::GetShopInfoList(currency);
  }
}

void ChargeHelper::ChargeFail(const UnitySDKNotification& event) { Fail("failure", event.Message); }

void ChargeHelper::ChargCancel(const UnitySDKNotification& event) {
  Fail("cancel", event.Message);
  // Beyond the common failure path, a cancel raises a counter in the player's document, and the
  // count it returns is appended to the operating log's code.
  const int count = UserInfoModel::Instance().AddOtherCount(KvConst::OtherCountType::ShopBuyCancel);
  BIClientLog::SendOperatingLog(KvConst::BIOperatingRoot::CHARGE_CANCEL + std::to_string(count));
}

}  // namespace tovik
