// The road in: the hello page, and binding a socket to a player.

#include "server/core/handlers.h"
#include "server/teams/teams.h"

namespace tovik::server {
namespace {

constexpr int kLoginRefused = 400003;

PageReply Hello(Server& server, const Json& query) {
  if (query.GetInt("user_id") == 0) return {.status = 400};
  const std::string address = "ws" + server.config.origin.substr(std::string_view("http").size());
  return {.body = Json::Object({{"host", address}}).Dump()};
}

/// A guest who links a new account keeps name, pictures, team and what each feature keeps of the guest, so that nothing
/// already claimed is offered again; the client brings the save along itself.
void InheritFromGuest(const Call& call) {
  const Player guest = call.server.world.Find(call.params.GetInt("old_user_id"));
  const Json guestSession = guest ? guest.Data("login").Find("session_id") : Json();
  if (!guestSession || guestSession != call.params.Find("old_session_id")) return;
  const int id = call.player.Id();
  call.player.Info().Merge(guest.Info()).Set("user_id", id);
  call.player.TakeOverData(guest);
  TakeOverMembership(call.server, guest.Id(), id);
}

/// There is no account provider to ask, so the user id is taken at its word.
Json BindUser(Call& call) {
  World& world = call.server.world;
  const int userId = call.params.GetInt("userId");
  const Player known = world.Find(userId);
  Require(userId != 0 && !known.IsSample(), kLoginRefused);

  call.player = world.Ensure(userId);
  call.connection.userId = userId;
  if (!known) InheritFromGuest(call);
  const std::string session = fmt::format("{}-{}", call.Now(), world.NextSerial("login"));
  call.player.Data("login").Set("session_id", session);
  return Json::Object({{"user_info", call.player.Info()}, {"session_id", session}, {"is_create", !known}});
}

const Page kHello("/game_info", Hello);
const Command kBindUser("bind_user", BindUser);

}  // namespace
}  // namespace tovik::server
