#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/popup_queue/queued_window.h"
#include "player/widgets/count_down_timer.h"
#include "shell/account/account_connect_window.h"
#include "shell/purchases/charge_helper.h"

namespace tovik {
namespace {

constexpr int kCurrencySize = 45, kStruckCurrencySize = 32;

}  // namespace

/// A sale product with its countdown, its goods and its price beside the price before the sale. Arguments: the end
/// (milliseconds since 1970) and the product's entry of the shop's list.
class SaleWindow : public QueuedWindow {
 protected:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("countDown", countDown);
    bind("buy/price", price);
    bind("discountPrice", discountPrice);
    bind("coins", coins);
    bind("livesTime", livesTime);
    bind.Optional("boosterCount", boosterCount);
    bind("OnClickBuyBtn", &SaleWindow::OnClickBuyBtn);
  }

  void OnShow(const Args& args) override {
    if (!args.Has(1)) return;
    countDown->SetEndTime(args.Get<int64_t>(0));
    productId = args.Get<Json>(1).GetString("productId");
    price->SetText(ChargeHelper::GetProductCost(productId, kCurrencySize));
    discountPrice->SetText(ChargeHelper::GetProductDiscountCost(productId, kStruckCurrencySize));
    ChargeHelper::ShowProductGoods(productId, coins, livesTime, boosterCount);
  }

  void OnClickBuyBtn() {
    if (productId.empty() || !AccountConnectWindow::RequireConnection()) return;
    ChargeHelper::Charge(Json::Object({{"productId", productId}}), this);
    // The purchase's result window goes on with the popup queue.
    KeepQueue();
    Close();
  }

  Ref<CountDownTimer> countDown;
  Ref<Text> price, discountPrice, coins, livesTime, boosterCount;
  std::string productId;
};

class HallSaleActivityWindow final : public SaleWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/sale/pupop_sale";
};
TOVIK_WINDOW(HallSaleActivityWindow);

class HallSale2ActivityWindow final : public SaleWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/sale/pupop_sale2";
};
TOVIK_WINDOW(HallSale2ActivityWindow);

}  // namespace tovik
