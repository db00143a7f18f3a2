#include "framework/constants/notices/payments.h"
#include "framework/framework.h"
#include "shell/purchases/charge_helper.h"

namespace tovik {

/// Buys the product whose id is its argument through the channel that the player picks. For markets without a store;
/// no screen offers it yet.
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
    productId = args.Get<std::string>();
    price->SetText(ChargeHelper::GetProductCost(productId, static_cast<int>(price->FontSize() / 2)));
  }

  void OnClickChannel(std::string channel) {
    SendNotification(NOTICE_METHOD_PAYMENT, PayObject{productId, std::move(channel)});
    Close();
  }

  Ref<Text> price;
  std::string productId;
};

TOVIK_WINDOW(HallPayment);

}  // namespace tovik
