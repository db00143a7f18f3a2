#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "player/props/prop_info.h"

namespace tovik {

/// What each product costs and grants. Prices are in dollars until the store sends its own. For an unknown product
/// every answer is empty.
class ProductCatalogue {
 public:
  /// The price for a label with markup: "1.99<size=24>USD</size>".
  static std::string GetProductCost(std::string_view productId, int size);
  /// The higher price to strike through; empty for a product without one.
  static std::string GetProductDiscountCost(std::string_view productId, int size);
  /// The plain price in dollars: "1.99".
  static std::string GetProductCostCount(std::string_view productId);
  static std::string GetProductTitle(std::string_view productId);
  /// Coins first. The count of unlimited lives is in seconds.
  static std::vector<PropInfo> GetProductProps(std::string_view productId);
  static int GetProductCoin(std::string_view productId);
  /// The products that have a price to strike through.
  static std::vector<std::string> DiscountedProducts();

  /// Takes the entries of the store's price list.
  static void AdoptStorePrices(const Json& entries);
};

}  // namespace tovik
