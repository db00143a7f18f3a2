#include "shell/purchases/product_catalogue.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

constexpr int kHour = 3600;
constexpr double kMicrosInUnit = 1e6;

struct ChargeDetails {
  std::string_view id, title, truePrice;
  std::vector<PropInfo> props;
  /// The price as a share of the struck-through one; 0 without that.
  float discount = 0;
  /// Both are replaced by the store's.
  int64_t micros = std::llround(ToNumber(truePrice).value() * kMicrosInUnit);
  std::string currency = "USD";

  float Price() const { return static_cast<float>(micros / kMicrosInUnit); }
  std::string Label(float price, int size) const {
    return fmt::format("{:.2f}<size={}>{}</size>", price, size, currency);
  }
};

std::vector<PropInfo> Bundle(int coins, int ofEachBooster, int lifeSeconds) {
  std::vector<PropInfo> props = {{COIN, coins}};
  for (const int booster : {HAMMER, GLOVE, ANVIL, SHUFFLE, ROCKET, BOMB, DISCO})
    props.push_back({booster, ofEachBooster});
  props.push_back({HEART_TIME, lifeSeconds});
  return props;
}

/// The ids are shared with the store and the server, the tenth with its extra zero.
std::vector<ChargeDetails>& Products() {
  static std::vector<ChargeDetails> products = {
      {"KV20249P000001", "Starter's Bundle", "1.99", Bundle(200, 1, kHour / 2)},
      {"KV20249P000002", "Dainty Bundle", "6.99", Bundle(500, 1, kHour)},
      {"KV20249P000003", "Super Bundle", "12.99", Bundle(1000, 3, 3 * kHour)},
      {"KV20249P000004", "Mega Bundle", "24.99", Bundle(2000, 5, 6 * kHour)},
      {"KV20249P000005", "Lavish Bundle", "49.99", Bundle(4000, 12, 12 * kHour)},
      {"KV20249P000006", "Divine Bundle", "99.99", Bundle(8000, 25, 24 * kHour)},
      {"KV20249P000007", "Journey's Bundle", "0.99", Bundle(500, 1, kHour), 0.1f},
      {"KV20249P000008", "Tovik Package", "1.99", {{COIN, 600}, {HAMMER, 1}, {GLOVE, 1}, {ANVIL, 1}, {SHUFFLE, 1}}},
      {"KV20249P000009", "Rabbit Package", "2.99", {{COIN, 600}, {HAMMER, 3}, {HEART_TIME, kHour}}},
      {"KV20249P0000010", "Fox Package", "3.99", {{COIN, 750}, {SHUFFLE, 5}, {HEART_TIME, kHour}}},
      {"KV20249P000011", "New Friend Package", "4.99", {{COIN, 1000}, {HEART_TIME, 2 * kHour}}, 0.5f},
      {"KV20249C000001", "150 coins", "1.99", {{COIN, 150}}},
      {"KV20249C000002", "500 coins", "4.99", {{COIN, 500}}},
      {"KV20249C000003", "1000 coins", "9.99", {{COIN, 1000}}},
      {"KV20249C000004", "2000 coins", "19.99", {{COIN, 2000}}},
      {"KV20249C000005", "4000 coins", "39.99", {{COIN, 4000}}},
      {"KV20249C000006", "8000 coins", "79.99", {{COIN, 8000}}},
      {"KV20249P000016", "Special Offer", "0.99", {{ROCKET, 1}, {BOMB, 1}, {MOVES, 5}}, 0.5f},
      {"KV20249P000017", "Luck Piggy Bank", "0.99", {{COIN, 300}}, 0.25f},
      {"KV20249P000018", "Luck Piggy Bank", "1.99", {{COIN, 500}}, 0.4f},
  };
  return products;
}

ChargeDetails* Find(std::string_view productId) {
  const auto found = std::ranges::find(Products(), productId, &ChargeDetails::id);
  return found != Products().end() ? &*found : nullptr;
}

}  // namespace

std::string ProductCatalogue::GetProductCost(std::string_view productId, int size) {
  const ChargeDetails* product = Find(productId);
  return product ? product->Label(product->Price(), size) : "";
}

std::string ProductCatalogue::GetProductDiscountCost(std::string_view productId, int size) {
  const ChargeDetails* product = Find(productId);
  if (!product || product->discount == 0) return "";
  return product->Label(std::nearbyint(product->Price() / product->discount) - 0.01f, size);
}

std::string ProductCatalogue::GetProductCostCount(std::string_view productId) {
  const ChargeDetails* product = Find(productId);
  return std::string(product ? product->truePrice : "");
}

std::string ProductCatalogue::GetProductTitle(std::string_view productId) {
  const ChargeDetails* product = Find(productId);
  return std::string(product ? product->title : "");
}

std::vector<PropInfo> ProductCatalogue::GetProductProps(std::string_view productId) {
  const ChargeDetails* product = Find(productId);
  return product ? product->props : std::vector<PropInfo>();
}

int ProductCatalogue::GetProductCoin(std::string_view productId) {
  const std::vector<PropInfo> props = GetProductProps(productId);
  return !props.empty() && props.front().propId == COIN ? props.front().count : 0;
}

std::vector<std::string> ProductCatalogue::DiscountedProducts() {
  std::vector<std::string> ids;
  for (const ChargeDetails& product : Products()) {
    if (product.discount != 0) ids.emplace_back(product.id);
  }
  return ids;
}

void ProductCatalogue::AdoptStorePrices(const Json& entries) {
  bool isReported = false;
  for (const Json& entry : entries.Items()) {
    ChargeDetails* product = Find(entry.GetString("ourProductId"));
    if (!product) continue;
    if (const int64_t micros = entry.GetLong("price_amount_micros"); micros > 0) product->micros = micros;
    const std::string currency = entry.GetString("price_currency_code");
    if (currency.empty()) continue;
    product->currency = currency;
    if (!std::exchange(isReported, true)) BIClientLog::GetShopInfoList(currency);
  }
}

}  // namespace tovik
