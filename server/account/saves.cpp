// The server's copy of each player's save.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

Json GetGameInfo(Call& call) { return Json::Object({{"info", call.player.Save()}}); }

Json Sync(Call& call) {
  // A guest's save that a new account adopts arrives as text.
  const Json sent = call.params.Find("server");
  const Json save = sent.IsString() ? Json::TryParse(sent.AsString()) : sent;
  Require(save.IsObject());
  call.player.SetSave(save);
  return {};
}

const Command kCommands[] = {{"profile_get_game_info", GetGameInfo}, {"profile_sync", Sync}};

}  // namespace
}  // namespace tovik::server
