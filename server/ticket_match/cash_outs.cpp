// Tickets are exchanged for a record that stays in review. Nothing is ever paid.

#include <fmt/chrono.h>

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

/// 254 characters of any script.
constexpr size_t kMaxAddressBytes = 4 * 254;
constexpr int kInReview = 0;

// The list is created on first use, so the log of a player without exchanges is empty rather than
// absent.
Json Records(const Call& call) { return call.player.Data("ticket_match").EnsureArray("cash_outs"); }

Json Exchange(Call& call) {
  const Json mine = call.player.Data("ticket_match");
  const int price = call.params.GetInt("ticket_num");
  const std::string email = call.params.GetString("email");
  const std::vector<Json> tiers = call.server.config.Get("ticket_match").Find("exchange_config").Items();
  // The price must equal a tier's "ticket_num" exactly; amounts between tiers are refused below.
  const auto tier = std::ranges::find(tiers, price, [](const Json& row) { return row.GetInt("ticket_num"); });
  // All conditions come before the first change, so a refused exchange costs no tickets. The
  // length is compared in bytes, not characters.
  Require(tier != tiers.end() && mine.GetInt("tickets") >= price && !email.empty() && email.size() <= kMaxAddressBytes);

  // With 120 tickets and a tier of 100, 20 remain.
  mine.Set("tickets", mine.GetInt("tickets") - price);
  // The clock is in milliseconds and `gmtime` takes seconds; date and time are therefore in UTC.
  const std::tm now = fmt::gmtime(static_cast<std::time_t>(call.Now() / 1000));
  // Inserted at the front, so `Log` can return the list as it is, newest first.
  Records(call).Insert(0, Json::Object({{"email", email},
                                        {"date", fmt::format("{:%Y-%m-%d}", now)},
                                        {"time", fmt::format("{:%H:%M}", now)},
                                        {"status", kInReview},
                                        {"money", "$" + tier->GetString("qqq")}}));
  return {};
}

Json Log(Call& call) { return Json::Object({{"list", Records(call)}}); }

const Command kCommands[] = {{"match_ticket_exchange", Exchange}, {"match_ticket_exchange_log", Log}};

}  // namespace
}  // namespace tovik::server
