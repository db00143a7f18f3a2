/*
 * Answers the shared prize claim by passing its "sn" to the one handler registered under its
 * "type".
 */
#include "server/matches/prize_claims.h"

namespace tovik::server {
namespace {

Json Claim(Call& call) {
  const std::string type = call.params.GetString("type");
  const auto settle = PrizeClaim::For(type);
  // A type with no handler, or with several, is refused before anything is paid.
  Require(settle.size() == 1);
  const Json prizes = settle.front()(call, call.params.GetString("sn"));
  return Json::Object({{"type", type}, {"prize_list", prizes.IsArray() ? prizes : Json::Array()}});
}

const Command kCommands[] = {{"match_receive_prize", Claim}};

}  // namespace
}  // namespace tovik::server
