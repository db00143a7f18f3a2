#pragma once

#include <vector>

#include "server/core/handlers.h"
#include "server/core/schedule.h"

namespace tovik::server {

/// The statuses that the matches share: open to join, running, and finished with a prize waiting or without one.
enum MatchStatus { kOpen = 1, kRunning, kPrizeWaits, kNothingWaits };

/// A match that recurs as the rounds of an event, in which the player is ranked against sample rivals. Its figures are
/// in the file "matches/EVENT": "rivals", "top_score" (what the best sample reaches by the end), "pause_hours" (at the
/// end of each round, in which nothing is played), "prizes" ([{"to": last rank, "prize_list": […]}, …]) and a
/// "status" that, if present, overrides every player's.
///
/// The player's record, `Data(event)`, has the "round" that the player has joined and not settled, and the "score".
struct Match {
  Json Figures() const { return call.server.config.Get(std::string("matches/") + event); }
  Json Record() const { return call.player.Data(event); }
  bool HasJoined() const { return Record().Has("round"); }
  /// The round that the player has joined and not settled, else the present one; its end is where play stops.
  Round Current() const;
  bool IsOver() const { return call.Now() >= Current().end; }
  int Status() const;
  /// The event list's entry with the current round's "sn", "start_time" and "end_time", and the "status".
  Json Fit(const Json& entry) const;
  /// What a sample reaches by now; the same on every asking.
  int SampleScore(const Player& sample) const;
  std::vector<Player> Rivals() const;
  Json PrizesFor(int ranking) const;

  /// Adds to the player's score in the running round, and joins it.
  void Score(int gain) const;
  /// Pays the prize of the finished round, once.
  Json Claim(const std::string& sn) const;
  void Leave() const;

  /// The player's rank; 0 for none.
  int Ranking() const { return rank(*this); }

  Call& call;
  const char* event;
  int (*rank)(const Match& match);
};

/// Rows by score, best first, each with its "ranking" from 1; equal scores keep their order.
void RankRows(std::vector<Json>& rows, const char* scoreKey);

}  // namespace tovik::server
