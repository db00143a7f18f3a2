// Lives that others have sent. They wait in the array "list" of the player's data "gifted_lives".

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

Json Collect(Call& call) {
  const Json inbox = call.player.Data("gifted_lives");
  const Json waiting = inbox.EnsureArray("list");
  inbox.Remove("list");
  return Json::Object({{"list", waiting}});
}

const Command kCollect("profile_lives_gift", Collect);

}  // namespace
}  // namespace tovik::server
