#pragma once

#include "server/core/handlers.h"

namespace tovik::server {

/// The prize claim that every kind of match shares: "match_receive_prize" {"type", "sn"}. Each kind registers what its
/// claim does, and the reply, a refusal too, names the type that it answers:
///
///     const PrizeClaim kLeague("league", ClaimLeague);
class PrizeClaim {
 public:
  using Function = Json(Call& call);

  PrizeClaim(const char* type, Function* claim);

  /// None for a type that nobody claims.
  static Function* For(const std::string& type);
};

}  // namespace tovik::server
