/*
 * Works out a player's match on demand from the stored record, the figures and the clock, so no
 * job has to run when a round ends. Current picks the round, Status judges it, and the other
 * methods build on these two. Score joins a round; Leave, called by Claim or by a later Score,
 * frees the player for the next.
 */
#include "server/matches/match_rounds.h"

#include <algorithm>

namespace tovik::server {

Round Match::Current() const {
  const Json joined = Record().Find("round");
  Round round = joined ? RoundNumbered(call.server, event, joined.AsLong()) : CurrentRound(call.server, event);
  // The pause comes off the end: a 48-hour round with 2 "pause_hours" stops play after 46.
  round.end -= Figures().GetInt("pause_hours") * kHourMilliseconds;
  return round;
}

int Match::Status() const {
  if (const Json forced = Figures().Find("status")) return forced.AsInt();
  if (!HasJoined()) return IsOver() ? kNothingWaits : kOpen;
  if (!IsOver()) return kRunning;
  return PrizesFor(Ranking()).Size() > 0 ? kPrizeWaits : kNothingWaits;
}

Json Match::Fit(const Json& entry) const {
  const Round round = Current();
  return entry.Set("sn", round.sn).Set("start_time", round.start).Set("end_time", round.end).Set("status", Status());
}

int Match::SampleScore(const Player& sample) const {
  const Round round = Current();
  // The cast drops fractions: luck 0.75 at progress 0.5 with a "top_score" of 100 gives 37.5, so
  // 37.
  return static_cast<int>(sample.Luck(round.sn) * round.Progress(call.Now()) * Figures().GetInt("top_score"));
}

std::vector<Player> Match::Rivals() const {
  return call.server.world.Samples(Current().sn, Figures().GetInt("rivals"));
}

// The first tier that reaches the rank wins, so tiers must be listed in ascending order: with "to"
// 1, 3 and 10, rank 2 takes the second. Rank 0 would match the first tier if it were not turned
// away here.
Json Match::PrizesFor(int rank) const {
  if (rank < 1) return Json::Array();
  for (const Json& tier : Figures().Find("prizes").Items()) {
    if (rank <= tier.GetInt("to")) return tier["prize_list"].Clone();
  }
  return Json::Array();
}

void Match::Score(int gain) const {
  if (gain <= 0) return;
  // A prize that waits keeps the player out of the next round; a round that paid nothing does not.
  if (HasJoined() && IsOver()) {
    if (Status() == kPrizeWaits) return;
    Leave();
  }
  // Asked again because Leave may have moved Current to the present round, which can itself be in
  // its pause; such a gain is dropped.
  if (IsOver()) return;
  Record().Set("round", Current().number).Set("score", Record().GetInt("score") + gain);
}

Json Match::Claim(const std::string& sn) const {
  Require(Status() == kPrizeWaits && sn == Current().sn);
  // The ranking depends on the record, so the prizes are read before Leave clears it.
  const Json prizes = PrizesFor(Ranking());
  Leave();
  return prizes;
}

void Match::Leave() const {
  Record().Remove("round");
  Record().Remove("score");
}

void RankRows(std::vector<Json>& rows, const char* scoreKey) {
  std::ranges::stable_sort(rows, std::greater<>(), [&](const Json& row) { return row.GetInt(scoreKey); });
  for (size_t i = 0; i < rows.size(); ++i) rows[i].Set("ranking", static_cast<int>(i + 1));
}

}  // namespace tovik::server
