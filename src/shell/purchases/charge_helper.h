#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "framework/bus/event_manager.h"
#include "framework/facade/singleton.h"
#include "shell/purchases/product_catalogue.h"

namespace tovik {

struct UnitySDKNotification;

/// A purchase through a chosen channel; the body of NOTICE_METHOD_PAYMENT.
struct PayObject {
  /// The product; only its "productId" is read.
  Json data;
  /// The buyer.
  Ref<Object> objc;
  /// The payment channel; empty for the store's own.
  std::string type;
};

/// Sells the products of `ProductCatalogue`. The server makes the order, the native layer takes the payment, and only
/// what the server then lists as paid is granted, once for each order number. A buyer learns the outcome from
///
/// - NOTICE_PAYMENT_SUCCESS_RESULT (the product id), after each grant;
/// - NOTICE_SDK_WAITTING_BACK, when the wait is over either way;
/// - NOTICE_CHAGRE_RESULT_CONFIRM (true or false), when the player closes the result window.
class ChargeHelper final : public ProductCatalogue, public NoticeListener, public Singleton<ChargeHelper> {
 public:
  static void Init();

  /// Buys the product whose "productId" `product` names. Ask `AccountConnectWindow::RequireConnection` first.
  static void Charge(const Json& product, Ref<Object> objc = {});
  /// Asks the server for orders that are paid and not yet delivered.
  static void RequestNewCharge(const Json& ignored = {});
  /// Forgets the shop's last product list.
  static void ClearCacheProducts();

  /// The store list of the other phone platform, which comes in the same shape; this native layer never sends one, so
  /// nothing registers it.
  void GetIOSInofListCall(const UnitySDKNotification& event) { GetInofListCall(event); }

 private:
  void ChoosePaymentMethod(const PayObject& purchase);
  void OnOrderMade(const Json& result);
  void newCharge(const Json& result);
  /// Grants one order once, and acknowledges it every time.
  void AddProp(const std::vector<PropInfo>& props, const std::string& sn, float cost, const std::string& productId);
  void GetInofListCall(const UnitySDKNotification& event);
  void ChargeFail(const UnitySDKNotification& event);
  void ChargCancel(const UnitySDKNotification& event);

  /// The purchase whose order number is awaited.
  std::optional<PayObject> pending;
};

}  // namespace tovik
