// What the client keeps in step about red envelopes: its counters, its withdrawals and whether the activity is over.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

constexpr size_t kMaxCounterBytes = 2000;

Json State(const Call& call) { return call.player.Data("red_envelope"); }

Json SetConfig(Call& call) {
  const std::string counters = call.params.GetString("config");
  Require(counters.size() <= kMaxCounterBytes);
  State(call).Set("config", counters);
  return {};
}

Json GetConfig(Call& call) { return Json::Object({{"config", State(call).GetString("config")}}); }

Json Status(Call& call) { return Json::Object({{"is_end", State(call).GetBool("is_end")}}); }

Json WithdrawLog(Call& call) { return Json::Object({{"list", State(call).EnsureArray("withdrawals")}}); }

const Command kCommands[] = {{"redenvelope_set_config", SetConfig},
                             {"redenvelope_get_config", GetConfig},
                             {"redenvelope_status", Status},
                             {"redenvelope_withdraw_log", WithdrawLog}};

}  // namespace
}  // namespace tovik::server
