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
#include "shell/account/sdk_waitting_windows.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

/// Between scenes there is nowhere to show it, so it waits for the hall.
void ShowResult(bool succeeded) {
  const auto show = [succeeded] { PopupWindow("HallShopBuySuccess", succeeded); };
  if (ViewHelper::UICanvas) return show();
  HallFacade::AddTask({kNoOwner, show});
}

void Fail(std::string_view status, std::string_view detail) {
  SendNotification(NOTICE_SDK_WAITTING_BACK);
  ShowResult(false);
  BIClientLog::GAME_CHARGE_CALLBACK(status, detail, 0, "");
}

void ChargeFail(const UnitySDKNotification& event) { Fail("failure", event.Message); }

void ChargCancel(const UnitySDKNotification& event) {
  Fail("cancel", event.Message);
  const int count = UserInfoModel::Instance().AddOtherCount(KvConst::OtherCountType::ShopBuyCancel);
  BIClientLog::SendOperatingLog(KvConst::BIOperatingRoot::CHARGE_CANCEL + std::to_string(count));
}

void AddProp(const std::vector<PropInfo>& props, float cost, std::string_view productId) {
  const std::string source = fmt::format("{}_{}", cost, productId);
  for (const PropInfo& prop : props) {
    if (prop.propId == KvConst::PROP_ID::COIN) {
      BIClientLog::LIVE_COIN_DETAIL("pro_coins", source, prop.count);
    } else if (prop.propId != KvConst::PROP_ID::HEART_TIME) {
      BIClientLog::LIVE_COIN_DETAIL("pro_prop", fmt::format("{}_{}", source, prop.propId), prop.count);
    }
    PropHelper::ChangePropCount(prop);
  }
}

void Deliver(const Json& order) {
  const std::string productId = order.GetString("product_id"), sn = order.GetString("sn");
  // Goods are granted once for each number, so a number that has been garbled into another kind would grant them again.
  if (sn.empty() || !order.Find("sn").IsString()) return;
  UserInfoModel& user = UserInfoModel::Instance();
  const Json granted = user.Game().Ensure("charge_sn");
  const std::vector<PropInfo> props = ProductCatalogue::GetProductProps(productId);
  const bool isNew = !granted.GetBool(sn) && !props.empty();
  if (isNew) {
    const float revenue = order.GetFloat("charge");
    AFClientLog::AF_PURCHASE(revenue);
    BIClientLog::GAME_CHARGE_CALLBACK("success", productId, revenue, sn);
    AddProp(props, revenue, productId);
    ShowResult(true);
  }
  granted.Set(sn, true);
  // The server forgets an order once it is acknowledged, so the goods must be on the disk by then.
  user.SaveNow();
  Request("profile_fetch_product_success", Json::Object({{"sn", sn}}));
  user.SyncLocalDataToServer();
  if (isNew) SendNotification(NOTICE_PAYMENT_SUCCESS_RESULT, productId);
}

void newCharge(const Json& result) {
  const Json orders = result.Find("list");
  if (result.GetInt("code") != 0 || !orders.IsArray()) {
    BIClientLog::GAME_CHARGE_CALLBACK("analyzefailure", "", 0, "");
    return ChargeHelper::ClearCacheProducts();
  }
  for (const Json& order : orders.Items()) Deliver(order);
  if (orders.Size() == 0) BIClientLog::GAME_CHARGE_CALLBACK("analyzefailure", "result_list count <= 0", 0, "");
  SendNotification(NOTICE_SDK_WAITTING_BACK);
  UserInfoModel::Instance().SyncLocalDataToServer();
  ChargeHelper::ClearCacheProducts();
}

}  // namespace

void ChargeHelper::Init() {
  ChargeHelper& helper = Instance();
  helper.Listen(ProtocolConfig::NoticeOf("profile_fetch_product"), newCharge);
  helper.Listen(ProtocolConfig::NoticeOf("profile_new_order_notice"), RequestNewCharge);
  helper.Listen(ProtocolConfig::NoticeOf("shop_make_order"), &ChargeHelper::OnOrderMade);
  helper.Listen(NOTICE_METHOD_PAYMENT, &ChargeHelper::MakeOrder);

  UnitySDKNotificationCenter& native = UnitySDKNotificationCenter::defaultCenter();
  native.addEventLisener(UnitySDKEventType::GET_GGLIST_SUCCESS, &helper,
                         [](const UnitySDKNotification& event) { AdoptStorePrices(event.Parse().Find("info")); });
  native.addEventLisener(UnitySDKEventType::CHARGE_FAIL, &helper, ChargeFail);
  native.addEventLisener(UnitySDKEventType::CHARGE_CANCEL, &helper, ChargCancel);
  native.addEventLisener(UnitySDKEventType::CHARGE_SUCCESS, &helper, [](const auto&) { RequestNewCharge(); });
}

void ChargeHelper::RequestNewCharge() { Request("profile_fetch_product"); }

void ChargeHelper::ClearCacheProducts() {
  UserInfoModel::Instance().Game().Remove("products");
  UserInfoModel::Instance().Save();
}

void ChargeHelper::MakeOrder(const PayObject& purchase) {
  SDKWaittingWindows::Instance().ShowForPurchase({kNoOwner, [this] { pending.reset(); }});
  pending = purchase;
  Request("shop_make_order");
}

void ChargeHelper::OnOrderMade(const Json& result) {
  const std::optional<PayObject> purchase = std::exchange(pending, std::nullopt);
  if (!purchase) return;
  const std::string sn = result.GetString("order_sn"), price = GetProductCostCount(purchase->productId);
  if (price.empty()) return SDKWaittingWindows::Instance().Close();
  if (result.GetInt("code") != 0 || sn.empty()) return Fail("failure", "shop_make_order");
  SDKInterface::charge(purchase->productId, "", price, "1", purchase->type, sn);
}

}  // namespace tovik
