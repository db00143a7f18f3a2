// What the shop offers. An "offer" is listed for some days from the moment a player of its level first asks, and is
// sold once. A level's shop shows first the featured products that cover the coins the player lacks.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

constexpr int64_t kDaySeconds = 86'400;

Json Bought(const Player& player) { return player.Data("shop").Ensure("bought"); }

/// In seconds since 1970; 0 for an offer that is not open to this player.
int64_t EndOfOffer(const Call& call, const std::string& productId, const Json& offer) {
  if (call.player.Level() < offer.GetInt("level") || Bought(call.player).Has(productId)) return 0;
  const Json ends = call.player.Data("shop").Ensure("offer_ends");
  const int64_t now = call.Now() / 1000;
  if (!ends.Has(productId)) ends.Set(productId, now + offer.GetInt("days") * kDaySeconds);
  return ends.GetLong(productId) > now ? ends.GetLong(productId) : 0;
}

Json ListProducts(Call& call) {
  const Json listed = Json::Array();
  for (const Json& product : call.server.config.Get("shop/products").Items()) {
    const std::string productId = product.GetString("productId");
    const bool show = product.GetBool("featured") && product.GetInt("coins") >= call.params.GetInt("coin");
    const Json entry = Json::Object({{"productId", productId}, {"show", show}});
    if (const Json offer = product.Find("offer")) {
      const int64_t endTime = EndOfOffer(call, productId, offer);
      if (endTime == 0) continue;
      entry.Set("endTime", endTime);
    }
    listed.Add(entry);
  }
  return Json::Object({{"products", listed}});
}

void NotePurchases(Call& call, const Json& result) {
  for (const Json& order : result.Find("list").Items()) Bought(call.player).Set(order.GetString("product_id"), true);
}

const Command kListProducts("shop_products", ListProducts);
const After kNotePurchases("profile_fetch_product", NotePurchases);

}  // namespace
}  // namespace tovik::server
