// Which avatars and frames a player has not won yet.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

/// Clients report every picture that can be locked again and again, so a report never locks what has been won.
Json ReportLocks(Call& call) {
  const Json locks = call.player.Data("avatar_locks");
  for (const auto& [picture, locked] : call.params.Find("config").Members()) {
    if (!locks.Has(picture) || !locked.GetBool()) locks.Set(picture, locked.GetBool());
  }
  return Json::Object({{"config", locks}});
}

const Command kReportLocks("profile_avatar_config", ReportLocks);

}  // namespace
}  // namespace tovik::server
