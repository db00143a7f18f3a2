/*
 * Routes the shared claim command to the function registered for its "type". Static PrizeClaim
 * objects fill one map at start-up, and Claim looks the function up when a request comes.
 */
#include "server/match_prizes/prize_claims.h"

namespace tovik::server {
namespace {

// Static objects in other files may register before this file's own are built, so the map is
// created on first use.
std::map<std::string, PrizeClaim::Function*>& Claims() {
  static std::map<std::string, PrizeClaim::Function*> claims;
  return claims;
}

Json Claim(Call& call) {
  const std::string type = call.params.GetString("type");
  const Json reply = Json::Object({{"type", type}});
  try {
    PrizeClaim::Function* claim = PrizeClaim::For(type);
    Require(claim != nullptr);
    return reply.Merge(claim(call));
  } catch (const Refusal& refusal) {
    // Every claim window hears every reply, and each knows its own by the type.
    return reply.Set("code", refusal.code);
  }
}

const Command kCommands[] = {{"match_receive_prize", Claim}};

}  // namespace

// emplace keeps the first function if a type is registered twice.
PrizeClaim::PrizeClaim(const char* type, Function* claim) { Claims().emplace(type, claim); }

PrizeClaim::Function* PrizeClaim::For(const std::string& type) {
  const auto found = Claims().find(type);
  return found == Claims().end() ? nullptr : found->second;
}

}  // namespace tovik::server
