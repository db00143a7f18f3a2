// Red envelopes: the server draws their amounts and keeps the balance. What the client opens itself, early on, it
// counts again by the client's own rule, so a client cannot name its balance. A withdrawal is a record that stays in
// review; nothing is ever paid.

#include <cmath>

#include <fmt/chrono.h>

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

/// 254 characters of any script.
constexpr size_t kMaxAddressBytes = 4 * 254;
constexpr double kDefaultTarget = 20, kDefaultLocalCeiling = 18;

Json State(const Call& call) { return call.player.Data("red_envelope"); }
Json Setting(const Call& call) { return call.server.config.Get("setup/redenvelope_setting"); }
double Balance(const Call& call) { return State(call).GetDouble("balance"); }
double Cents(double amount) { return std::round(amount * 100) / 100; }

double Target(const Call& call) {
  const double target = Setting(call).GetDouble("amount_max");
  return target > 0 ? target : kDefaultTarget;
}

/// The amounts of the envelopes drawn here, in turn.
double Draw(const Call& call) {
  const Json amounts = call.server.config.Get("red_envelope").Find("amounts");
  const int drawn = State(call).GetInt("drawn");
  State(call).Set("drawn", drawn + 1);
  return amounts.Size() > 0 ? amounts[drawn % amounts.Size()].GetDouble() : 1;
}

Json Opened(const Call& call, double amount) {
  const double balance = Cents(Balance(call) + amount);
  State(call).Set("balance", balance);
  return Json::Object({{"status", true}, {"qqq", amount}, {"total_qqq", balance}, {"max_qqq", Target(call)}});
}

/// One envelope for each level won since the last.
Json Open(Call& call) {
  if (call.player.Level() <= State(call).GetInt("openedAt")) return Json::Object({{"status", false}});
  State(call).Set("openedAt", call.player.Level());
  return Opened(call, Draw(call));
}

Json OpenItem(Call& call) { return Opened(call, Draw(call)); }

/// The client reports how many envelopes it has opened by itself; each adds what the shipped list gives it.
Json Sync(Call& call) {
  const Json list = Setting(call).Find("redbag_open_list");
  const double ceiling = Setting(call).Has("money_max") ? Setting(call).GetDouble("money_max") : kDefaultLocalCeiling;
  const int counted = State(call).GetInt("localCount");
  if (call.params.GetInt("total") != counted + 1 || counted >= list.Size()) return {};
  const double amount = list[counted].GetDouble();
  if (Balance(call) + amount >= ceiling) return {};
  State(call).Set("localCount", counted + 1).Set("balance", Cents(Balance(call) + amount));
  return {};
}

Json BalanceOf(Call& call) { return Json::Object({{"qqq", Balance(call)}}); }

/// The client checks the form; here only that it can be one.
bool IsAddress(const std::string& text) {
  const size_t at = text.find('@');
  return at != std::string::npos && at > 0 && text.find('.', at) != std::string::npos &&
         text.size() <= kMaxAddressBytes;
}

/// Exactly the target, to an address of either kind, from a balance that holds it.
Json Withdraw(Call& call) {
  const std::string account = call.params.GetString("account_type"), email = call.params.GetString("email");
  const double target = Target(call);
  if (std::abs(call.params.GetDouble("qqq") - target) > 0.001 || Balance(call) < target ||
      (account != "paypal" && account != "amazon") || !IsAddress(email)) {
    return Json::Object({{"status", false}});
  }
  State(call).Set("balance", Cents(Balance(call) - target));
  const std::tm now = fmt::gmtime(static_cast<std::time_t>(call.Now() / 1000));
  State(call)
      .EnsureArray("withdrawals")
      .Insert(0, Json::Object({{"account_type", account},
                               {"email", email},
                               {"date", fmt::format("{:%Y-%m-%d}", now)},
                               {"time", fmt::format("{:%H:%M}", now)},
                               {"status", false},
                               {"qqq", fmt::format("${:.2f}", target)}}));
  return Json::Object({{"status", true}, {"is_end", State(call).GetBool("is_end")}});
}

const Command kCommands[] = {{"redenvelope_open", Open},
                             {"redenvelope_open2", OpenItem},
                             {"redenvelope_sync", Sync},
                             {"redenvelope_balance", BalanceOf},
                             {"redenvelope_withdraw", Withdraw}};

}  // namespace
}  // namespace tovik::server
