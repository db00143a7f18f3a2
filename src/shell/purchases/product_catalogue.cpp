/*
 * Holds the built-in table of products and answers what each one costs and grants. The constructor
 * spreads every row over the maps of details and grants and, where there is a discount, the
 * ordered discount list. The static getters read these through the `ChargeHelper` instance, which
 * is itself a `ProductCatalogue`, so details replaced there show in the next answer. Price labels
 * are worked out from the micros and the currency code.
 */
#include "shell/purchases/product_catalogue.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "shell/purchases/charge_helper.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

constexpr int kHour = 3600;
constexpr double kMicrosInUnit = 1e6;
constexpr char kStorePrefix[] = "com.tovik.quorvanta_ap";

// Coins come first, then equal numbers of the seven boosters, then the unlimited lives, so a
// bundle has nine entries: `Bundle(200, 1, kHour / 2)` gives 200 coins, one of each booster and
// 1800 seconds.
std::vector<PropInfo> Bundle(int coins, int ofEachBooster, int lifeSeconds) {
  std::vector<PropInfo> props = {{COIN, coins}};
  for (const int booster : {HAMMER, GLOVE, ANVIL, SHUFFLE, ROCKET, BOMB, DISCO})
    props.push_back({booster, ofEachBooster});
  props.push_back({HEART_TIME, lifeSeconds});
  return props;
}

// `storeSuffix` and `truePrice` are separate because the last three rows put a marker before the
// price: "1_0.99" completes the store's id, while "0.99" is what gets parsed as a number.
struct Row {
  const char *id, *storeSuffix, *title, *truePrice;
  std::vector<PropInfo> grant;
  /// The price as a share of the struck-through one; 0 without that.
  float discount = 0;
  /// How the store's list names the product, when not by its id.
  const char* ourProductId = nullptr;
};

/// The ids are shared with the store and the server, the tenth with its extra zero.
const std::vector<Row>& Rows() {
  // Built on the first call and constant afterwards. The order of the discounted rows matters, as
  // it becomes the order of `shopDiscountItems`.
  static const std::vector<Row> rows = {
      {"KV20249P000001", "1.99", "Starter's Bundle", "1.99", Bundle(200, 1, kHour / 2)},
      {"KV20249P000002", "6.99", "Dainty Bundle", "6.99", Bundle(500, 1, kHour)},
      {"KV20249P000003", "12.99", "Super Bundle", "12.99", Bundle(1000, 3, 3 * kHour)},
      {"KV20249P000004", "24.99", "Mega Bundle", "24.99", Bundle(2000, 5, 6 * kHour)},
      {"KV20249P000005", "49.99", "Lavish Bundle", "49.99", Bundle(4000, 12, 12 * kHour)},
      {"KV20249P000006", "99.99", "Divine Bundle", "99.99", Bundle(8000, 25, 24 * kHour)},
      {"KV20249P000007", "0.99", "Journey's Bundle", "0.99", Bundle(500, 1, kHour), 0.1f},
      {"KV20249P000008",
       "1.99",
       "Tovik Package",
       "1.99",
       {{COIN, 600}, {HAMMER, 1}, {GLOVE, 1}, {ANVIL, 1}, {SHUFFLE, 1}}},
      {"KV20249P000009", "2.99", "Rabbit Package", "2.99", {{COIN, 600}, {HAMMER, 3}, {HEART_TIME, kHour}}},
      {"KV20249P0000010", "3.99", "Fox Package", "3.99", {{COIN, 750}, {SHUFFLE, 5}, {HEART_TIME, kHour}}},
      {"KV20249P000011",
       "4.99",
       "New Friend Package",
       "4.99",
       {{COIN, 1000}, {HEART_TIME, 2 * kHour}},
       0.5f,
       "KV20249P0000011"},
      {"KV20249C000001", "1.99", "150 coins", "1.99", {{COIN, 150}}, 0, "KV20249P000001"},
      {"KV20249C000002", "4.99", "500 coins", "4.99", {{COIN, 500}}, 0, "KV20249P000002"},
      {"KV20249C000003", "9.99", "1000 coins", "9.99", {{COIN, 1000}}, 0, "KV20249P000003"},
      {"KV20249C000004", "19.99", "2000 coins", "19.99", {{COIN, 2000}}, 0, "KV20249P000004"},
      {"KV20249C000005", "39.99", "4000 coins", "39.99", {{COIN, 4000}}, 0, "KV20249P000005"},
      {"KV20249C000006", "79.99", "8000 coins", "79.99", {{COIN, 8000}}, 0, "KV20249P000006"},
      {"KV20249P000016", "1_0.99", "Special Offer", "0.99", {{ROCKET, 1}, {BOMB, 1}, {MOVES, 5}}, 0.5f},
      {"KV20249P000017", "2_0.99", "Luck Piggy Bank", "0.99", {{COIN, 300}}, 0.25f},
      {"KV20249P000018", "2_1.99", "Luck Piggy Bank", "1.99", {{COIN, 500}}, 0.4f},
  };
  return rows;
}

ProductCatalogue& Catalogue() { return ChargeHelper::Instance(); }

// The pointer leads into the map itself, so it is good only while that entry exists. Null means
// that the id is unknown.
const ChargeDetails* Find(std::string_view productId) {
  const auto found = Catalogue().shopItemsDetails.find(productId);
  return found != Catalogue().shopItemsDetails.end() ? &found->second : nullptr;
}

std::string Label(const ChargeDetails& product, float price, int size) {
  return fmt::format("{:.2f}<size={}>{}</size>", price, size, product.price_currency_code);
}

float Price(const ChargeDetails& product) {
  // Divides in double and narrows last, since a float holds only about seven digits: 1990000
  // micros become 1.99.
  return static_cast<float>(static_cast<double>(product.price_amount_micros) / kMicrosInUnit);
}

}  // namespace

ProductCatalogue::ProductCatalogue() {
  for (const Row& row : Rows()) {
    const std::string id = row.id;
    const bool isDollarsAbroad = id == "KV20249C000002";
    // The micros are rounded because 1.99 has no exact binary form, and a result just under
    // 1990000 would lose one if it were cut off. `value()` throws on an empty result, so each
    // `truePrice` must be a plain number.
    shopItemsDetails[id] = {
        .productId = fmt::format("{}{}", kStorePrefix, row.storeSuffix),
        .price = fmt::format("{}{}", isDollarsAbroad ? "US$" : "$  ", row.truePrice),
        .price_amount_micros = std::llround(ToNumber(row.truePrice).value() * kMicrosInUnit),
        .title = row.title,
        .ourProductId = row.ourProductId ? row.ourProductId : id,
        .truePrice = row.truePrice,
    };
    shopItems[id] = row.grant;
    // A discount of 0 keeps the product off this list, and that absence makes
    // `GetProductDiscountCost` answer with an empty text.
    if (row.discount != 0) shopDiscountItems.emplace_back(id, Json::Object({{"discount", row.discount}}));
  }
}

std::string ProductCatalogue::GetProductCost(std::string_view productId, int size) {
  const ChargeDetails* product = Find(productId);
  return product ? Label(*product, Price(*product), size) : "";
}

std::string ProductCatalogue::GetProductDiscountCost(std::string_view productId, int size) {
  const ChargeDetails* product = Find(productId);
  const auto& discounts = Catalogue().shopDiscountItems;
  const auto entry = std::ranges::find(discounts, productId, &std::pair<std::string, Json>::first);
  if (!product || entry == discounts.end()) return "";
  // Halves go to the even neighbour.
  const float whole = std::nearbyint(Price(*product) / entry->second.GetFloat("discount"));
  return Label(*product, whole - 0.01f, size);
}

std::string ProductCatalogue::GetProductCostCount(std::string_view productId) {
  const ChargeDetails* product = Find(productId);
  return product ? product->truePrice : "";
}

std::string ProductCatalogue::GetProductTitle(std::string_view productId) {
  const ChargeDetails* product = Find(productId);
  return product ? product->title : "";
}

std::vector<PropInfo> ProductCatalogue::GetProductProps(std::string_view productId) {
  const auto found = Catalogue().shopItems.find(productId);
  return found != Catalogue().shopItems.end() ? found->second : std::vector<PropInfo>();
}

int ProductCatalogue::GetProductCoin(std::string_view productId) {
  for (const PropInfo& prop : GetProductProps(productId)) {
    if (prop.propId == COIN) return prop.count;
  }
  return 0;
}

// Touches only the labels for which the product has an entry; the others keep their former text.
// `coins` and `livesTime` must be set if the product grants these, while `boosterCount` may be
// null.
void ProductCatalogue::ShowProductGoods(std::string_view productId, Ref<Text> coins, Ref<Text> livesTime,
                                        Ref<Text> boosterCount) {
  for (const PropInfo& prop : GetProductProps(productId)) {
    if (prop.propId == COIN) {
      coins->SetText(prop.count);
    } else if (prop.propId == HEART_TIME) {
      // Widened before the multiplication to milliseconds, since an int would overflow beyond
      // 2,147,483 seconds, about 24 days.
      livesTime->SetText(GlobalFunc::ParseTime(GlobalFunc::ShowFormat::dh_m, 1, int64_t{prop.count} * 1000));
    } else if (boosterCount) {
      boosterCount->SetText(fmt::format("x{}", prop.count));
    }
  }
}

std::vector<std::string> ProductCatalogue::DiscountedProducts() {
  std::vector<std::string> ids;
  for (const auto& [id, discount] : Catalogue().shopDiscountItems) ids.push_back(id);
  return ids;
}

}  // namespace tovik
