// Who is shown the special offer on running out of moves.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

/// It is for players who are low on coins. The client sends its save just before it asks.
void AddSale(Call& call, const Json& result) {
  if (call.params.GetString("group") != "outofmoves") return;
  const Json sale = call.server.config.Get("out_of_moves_sale");
  const bool isShort = call.player.Save().GetInt("items", "1") < sale.GetInt("coins_below");
  result["rule_result"].Set("outofmoves_sale", isShort && call.player.Level() >= sale.GetInt("start_level"));
}

const After kAddSale("profile_rule", AddSale);

}  // namespace
}  // namespace tovik::server
