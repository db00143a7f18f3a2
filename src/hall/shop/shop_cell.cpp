/*
 * Fills the labels of one shop cell from the catalogue, looked up by the `productId` bound to the
 * cell. `ShowProduct` writes the prices and title if the store has a price, and the goods in
 * either case; an end time arrives separately and starts the countdown.
 */
#include "hall/shop/shop_cell.h"

#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/widgets/count_down_timer.h"
#include "shell/purchases/product_catalogue.h"

namespace tovik {
namespace {

constexpr int kCurrencySize = 24, kStruckCurrencySize = 22;

}  // namespace

TOVIK_COMPONENT(ShopCell);

void ShopCell::Bind(Binder& bind) {
  bind("productId", productId);
  bind("buy/label", shopCost);
  bind("coins", coins);
  // Layouts differ in what they show, so these may stay unset. `ShowGoods` passes its optional
  // labels to the catalogue without testing them.
  bind.Optional("discountCost", discountCost);
  bind.Optional("productTitle", title);
  bind.Optional("livesTime", livesTime);
  bind.Optional("boosterCount", boosterCount);
  bind.Optional("countDown", countDown);
}

void ShopCell::ShowProduct() {
  // A product that the store has not priced keeps its labels.
  const std::string cost = ProductCatalogue::GetProductCost(productId, kCurrencySize);
  if (cost.empty()) return ShowGoods();
  shopCost->SetText(cost);
  if (discountCost) discountCost->SetText(ProductCatalogue::GetProductDiscountCost(productId, kStruckCurrencySize));
  if (title) title->SetText(ProductCatalogue::GetProductTitle(productId));
  ShowGoods();
}

void ShopCell::ShowGoods() { ProductCatalogue::ShowProductGoods(productId, coins, livesTime, boosterCount); }

void ShopCell::SetEndTime(int64_t millisec) {
  if (!countDown) return;
  // Within this class the countdown is switched on nowhere else, so an offer without an end time
  // does not turn it on.
  countDown->SetActive(true);
  countDown->SetEndTime(millisec);
}

}  // namespace tovik
