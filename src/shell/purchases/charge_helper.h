#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/bus/event_manager.h"
#include "framework/facade/singleton.h"
#include "shell/purchases/product_catalogue.h"

namespace tovik {

/// A purchase to be made; the body of NOTICE_METHOD_PAYMENT.
struct PayObject {
  std::string productId;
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

  /// Ask `AccountConnectWindow::RequireConnection` first.
  static void Charge(std::string_view productId) { Instance().MakeOrder({std::string(productId), ""}); }
  /// Asks the server for orders that are paid and not yet delivered.
  static void RequestNewCharge();
  /// Forgets the shop's last product list.
  static void ClearCacheProducts();

 private:
  void MakeOrder(const PayObject& purchase);
  void OnOrderMade(const Json& result);

  /// The purchase whose order number is awaited.
  std::optional<PayObject> pending;
};

}  // namespace tovik
