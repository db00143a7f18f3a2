#pragma once

#include "server/core/handlers.h"

namespace tovik::server {

/// "match_receive_prize" {"type", "sn"} is one command for every kind of match. Each kind settles its own claims:
/// it refuses what it cannot pay and returns the "prize_list" that it pays, once.
///
///     const PrizeClaim kLeague("league", ClaimLeague);  // Json ClaimLeague(Call& call, const std::string& sn)
using PrizeClaim = Handler<Json(Call& call, const std::string& sn)>;

}  // namespace tovik::server
