// An order is open when made, paid when the stand-in store says so, and forgotten once the client has granted it.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

Json OpenOrders(const Player& player) { return player.Data("orders").Ensure("open"); }
Json PaidOrders(const Player& player) { return player.Data("orders").Ensure("paid"); }

Json MakeOrder(Call& call) {
  // The time keeps numbers apart even if the server has lost its state: the client grants each number only once.
  const std::string sn = fmt::format("{}-{}", call.Now(), call.server.world.NextSerial("order"));
  OpenOrders(call.player).Set(sn, true);
  return Json::Object({{"order_sn", sn}});
}

/// The door through which the stand-in store reports a payment. It alone knows which product an order is for.
PageReply Pay(Server& server, const Json& query) {
  const Player player = server.world.Find(query.GetInt("user_id"));
  const std::string sn = query.GetString("sn");
  const std::string product = query.GetString("product_id");
  if (!player || product.empty() || !OpenOrders(player).Remove(sn)) return {.status = 404};
  PaidOrders(player).Set(sn,
                         Json::Object({{"product_id", product}, {"charge", query.GetDouble("charge")}, {"sn", sn}}));
  server.Push(player.Id(), "profile_new_order_notice");
  return {.body = "{}"};
}

Json ListPaid(Call& call) {
  const Json list = Json::Array();
  for (const auto& [sn, order] : PaidOrders(call.player).Members()) list.Add(order);
  return Json::Object({{"list", list}});
}

Json Acknowledge(Call& call) {
  PaidOrders(call.player).Remove(call.params.GetString("sn"));
  return {};
}

void CountPaid(Call& call, const Json& result) { result.Set("product_total", PaidOrders(call.player).Size()); }

const Command kCommands[] = {{"shop_make_order", MakeOrder},
                             {"profile_fetch_product", ListPaid},
                             {"profile_fetch_product_success", Acknowledge}};
const Page kPay("/stand_in/pay", Pay);
const After kCountPaid("bind_user", CountPaid);

}  // namespace
}  // namespace tovik::server
