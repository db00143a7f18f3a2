#include "framework/constants/notices/payments.h"
#include "framework/framework.h"
#include "shell/purchases/charge_helper.h"

namespace tovik {

/// Buys a product through the channel that the player picks. For markets without a store; no screen offers it yet.
/// Arguments: the product (a JSON object with "productId") and the buyer.
class HallPayment final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_payment";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("price", price);
    bind("OnClickChannel", &HallPayment::OnClickChannel);
  }

  void OnShow(const Args& args) override {
    para = args;
    payObject = {args.Get<Json>(0).Clone(), args.GetOr<Ref<Object>>(1, {}), ""};
    const std::string productId = payObject.data.GetString("productId");
    price->SetText(ChargeHelper::GetProductCost(productId, static_cast<int>(price->FontSize() / 2)));
  }

  /// "weixin" or "morva.ali", as the native layer knows them.
  void OnClickChannel(std::string channel) {
    payObject.type = std::move(channel);
    SendNotification(NOTICE_METHOD_PAYMENT, payObject);
    Close();
  }

  Ref<Text> price;
  PayObject payObject;
  Args para;
};

TOVIK_WINDOW(HallPayment);

}  // namespace tovik
