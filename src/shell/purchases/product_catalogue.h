#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "player/props/prop_info.h"

namespace tovik {

class Text;

/// A product as the store describes it. Only the price and its currency are read; the rest mirrors the store's record
/// and is replaced from its list.
struct ChargeDetails {
  std::string productId;
  std::string type = "inapp";
  /// The store's own text for the price.
  std::string price;
  /// Millionths of the currency's unit; 64 bits, since some currencies count far beyond 2,147 units.
  int64_t price_amount_micros = 0;
  std::string price_currency_code = "USD";
  std::string title;
  /// The game's id as the store's list reports it.
  std::string ourProductId;
  std::string description;
  /// The plain price in dollars ("1.99"), which goes with the native charge.
  std::string truePrice;
};

/// What each product costs and grants, keyed by the game's product id. Prices are in dollars until the store sends its
/// own. For an unknown product every answer is empty.
class ProductCatalogue {
 public:
  /// The price for a label with markup: "1.99<size=24>USD</size>".
  static std::string GetProductCost(std::string_view productId, int size);
  /// The higher price to strike through; empty for a product without one.
  static std::string GetProductDiscountCost(std::string_view productId, int size);
  /// The plain price in dollars: "1.99".
  static std::string GetProductCostCount(std::string_view productId);
  static std::string GetProductTitle(std::string_view productId);
  /// What a paid order grants, in the order it is granted. The count of unlimited lives is in seconds.
  static std::vector<PropInfo> GetProductProps(std::string_view productId);
  static int GetProductCoin(std::string_view productId);
  /// Writes what a product grants on its labels: the coins, the time of unlimited lives, and the count of each booster
  /// ("x3"; a bundle has as many of each). Without a booster label the boosters are not shown.
  static void ShowProductGoods(std::string_view productId, Ref<Text> coins, Ref<Text> livesTime,
                               Ref<Text> boosterCount);
  /// The products that have a price to strike through, in the order the shop pairs them with its labels.
  static std::vector<std::string> DiscountedProducts();

  /// Filled once, from the built-in table; only the store's list changes the details, in place.
  std::map<std::string, ChargeDetails, std::less<>> shopItemsDetails;
  std::map<std::string, std::vector<PropInfo>, std::less<>> shopItems;
  /// Product id to {"discount": the price as a share of the struck-through one}, in the shop's order.
  std::vector<std::pair<std::string, Json>> shopDiscountItems;

 protected:
  ProductCatalogue();
};

}  // namespace tovik
