#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "framework/constants/code_types.h"
#include "player/props/prop_info.h"

namespace tovik {

/// What sets one kind of match's prizes apart.
struct MatchPrizeKind {
  /// The "type" of the claim message: "league", "master", "personal_star" or "team_star".
  std::string_view type;
  KvConst::PROP_FROM source;
  /// Whether the prize's image index goes with it (the avatars).
  bool passesImage = true;
  /// Records one prize in analytics, after it has been granted.
  void (*logPrize)(const PropInfo& prize) = nullptr;
  /// After every granted claim, whether it held prizes or not.
  void (*onClaimed)() = nullptr;
};

/// The claim of a match's prize: the message "match_receive_prize" {"type", "sn"}, which every match kind shares.
/// The reply's "prize_list" is granted when it comes, whether the window that claimed it is still open or not, and
/// never twice.
class MatchClaim {
 public:
  static void Send(const MatchPrizeKind& kind, std::string_view sn);

  /// The reply is a success for that type; a missing "code" is one.
  static bool IsGranted(const Json& reply, std::string_view type);
  /// The coins that a granted reply hands out.
  static int CoinsIn(const Json& reply);
  /// The prizes of a "prize_list" that can be handed over; the server may send anything.
  static std::vector<PropInfo> PrizesIn(const Json& prizes, KvConst::PROP_FROM source);
};

}  // namespace tovik
