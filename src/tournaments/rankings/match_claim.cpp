/*
 * Sends the claim of a match's prize and hands the prize over when the reply comes. Send records
 * the claim by its type before the request goes out, and OnReply looks it up by the reply's
 * "type", so a reply of a type that has no waiting claim grants nothing. IsGranted, CoinsIn and
 * PrizesIn hold no state, so a window can judge the same reply on its own.
 */
#include "tournaments/rankings/match_claim.h"

#include <map>

#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

constexpr char kClaim[] = "match_receive_prize";

/// The claims that wait for their reply, by type. It outlives the windows, which may close before the reply comes.
class PendingClaims final : public NoticeListener, public Singleton<PendingClaims> {
 public:
  PendingClaims() { Listen(ProtocolConfig::NoticeOf(kClaim), &PendingClaims::OnReply); }

  // A second claim of the same type before the reply replaces the first, and one reply then
  // settles both.
  void Add(const MatchPrizeKind& kind) { claims[std::string(kind.type)] = kind; }

 private:
  void OnReply(const Json& reply) {
    const auto claim = claims.find(reply.GetString("type"));
    if (claim == claims.end()) return;
    // A copy, as the erase ends the iterator's life. The entry goes before the reply is judged, so
    // a refusal uses the claim up as well.
    const MatchPrizeKind kind = claim->second;
    claims.erase(claim);
    if (!MatchClaim::IsGranted(reply, kind.type)) return;
    for (PropInfo prize : MatchClaim::PrizesIn(reply.Find("prize_list"), kind.source)) {
      if (!kind.passesImage) prize.imgId = 0;
      PropHelper::ChangePropCount(prize);
      if (kind.logPrize) kind.logPrize(prize);
    }
    if (kind.onClaimed) kind.onClaimed();
  }

  std::map<std::string, MatchPrizeKind, std::less<>> claims;
};

}  // namespace

void MatchClaim::Send(const MatchPrizeKind& kind, std::string_view sn) {
  PendingClaims::Instance().Add(kind);
  Request(kClaim, Json::Object({{"type", kind.type}, {"sn", sn}}));
}

bool MatchClaim::IsGranted(const Json& reply, std::string_view type) {
  return reply.GetInt("code") == 0 && reply.GetString("type") == type;
}

int MatchClaim::CoinsIn(const Json& reply) {
  int coins = 0;
  for (const PropInfo& prize : PrizesIn(reply.Find("prize_list"), {})) {
    if (prize.propId == KvConst::PROP_ID::COIN) coins += prize.count;
  }
  return coins;
}

std::vector<PropInfo> MatchClaim::PrizesIn(const Json& prizes, KvConst::PROP_FROM source) {
  std::vector<PropInfo> valid;
  if (!prizes.IsArray()) return valid;
  for (const Json& prize : prizes.Items()) {
    const PropInfo info = PropInfo::FromJson(prize, source);
    if (prize.IsObject() && info.IsValidReward()) valid.push_back(info);
  }
  return valid;
}

}  // namespace tovik
