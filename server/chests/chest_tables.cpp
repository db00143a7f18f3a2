// Replaces the game's chest tables, if there is a file "chest_tables": {"version", "tables"}.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

Json Offer(const Call& call) { return call.server.config.Get("chest_tables"); }

void AnnounceVersion(Call& call, const Json& result) {
  if (const Json offer = Offer(call)) result.Set("chest_config_version", offer["version"]);
}

Json SendTables(Call& call) {
  const Json tables = Offer(call).Find("tables");
  return tables ? Json::Object({{"rule", tables.Dump()}}) : Json();
}

const After kAnnounceVersion("profile_config", AnnounceVersion);
const Command kSendTables("level_chest_rule", SendTables);

}  // namespace
}  // namespace tovik::server
