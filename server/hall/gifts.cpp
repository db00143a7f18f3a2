// Gifts that wait until the player confirms them: everybody's in the file "gifts", and the player's own in the array
// "list" of the data "gifts".

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

Json Confirmed(const Call& call) { return call.player.Data("gifts").EnsureArray("confirmed"); }

Json Waiting(const Call& call) {
  const Json waiting = Json::Array();
  for (const Json& source : {call.server.config.Get("gifts"), call.player.Data("gifts")}) {
    for (const Json& gift : source.Find("list").Items()) {
      if (!Confirmed(call).Contains(gift.GetString("id"))) waiting.Add(gift);
    }
  }
  return waiting;
}

Json Fetch(Call& call) { return Json::Object({{"list", Waiting(call)}}); }

Json Confirm(Call& call) {
  const std::string id = call.params.GetString("id");
  const auto isMeant = [&](const Json& gift) { return gift.GetString("id") == id; };
  if (std::ranges::any_of(Waiting(call).Items(), isMeant)) Confirmed(call).Add(id);
  return {};
}

void CountGifts(Call& call, const Json& result) { result.Set("gift_total", Waiting(call).Size()); }

const Command kCommands[] = {{"profile_fetch_gift", Fetch}, {"profile_fetch_gift_success", Confirm}};
const After kCountGifts("bind_user", CountGifts);

}  // namespace
}  // namespace tovik::server
