// The medal match. Each round of the event "league" places the player in a group of 50 of their grade; won levels
// earn the points of their attempt, and when the round ends the group's zones move the player up or down a grade and
// its ranks hand out prizes. A round opens announced for "announce_hours", then runs. The figures are in the file
// "medal_match"; a "status" in "events/league" overrides every player's.

#include "server/core/handlers.h"
#include "server/core/schedule.h"
#include "server/match_prizes/prize_claims.h"

namespace tovik::server {
namespace {

enum Status { kAnnounced = 1, kRunning, kEnded };

constexpr char kEvent[] = "league";
constexpr int kLowestGrade = 1, kHighestGrade = 6;
/// Rounds kept in a player's record: the running one and the one before, whose prize may wait.
constexpr int kKeptRounds = 2;

Json Figures(const Call& call) { return call.server.config.Get("medal_match"); }
/// "grade", the last level won, "points" by round and "claimed" by round.
Json Record(const Call& call) { return call.player.Data("league"); }

int Grade(const Call& call) { return std::clamp(Record(call).GetInt("grade"), kLowestGrade, kHighestGrade); }
int Level(const Call& call) { return std::max(call.player.Level(), Record(call).GetInt("level")); }
bool IsOpen(const Call& call) { return Level(call) >= Figures(call).GetInt("open_level"); }

int PointsIn(const Call& call, const Round& round) { return Record(call).GetInt("points", round.sn); }
bool IsClaimed(const Call& call, const Round& round) { return Record(call).GetBool("claimed", round.sn); }

std::optional<int> ForcedStatus(const Call& call) {
  if (const Json forced = call.server.config.Get("events/league").Find("status")) return forced.AsInt();
  return std::nullopt;
}

int64_t RunningFrom(const Call& call, const Round& round) {
  return round.start + Figures(call).GetInt("announce_hours") * kHourMilliseconds;
}

/// The round that the player sees, and its status. An ended round whose prize is still due comes before the next.
std::pair<Round, int> MatchOf(const Call& call) {
  const Round current = CurrentRound(call.server, kEvent);
  if (const auto forced = ForcedStatus(call)) return {current, *forced};
  const Round last = RoundNumbered(call.server, kEvent, current.number - 1);
  if (PointsIn(call, last) > 0 && !IsClaimed(call, last)) return {last, kEnded};
  return {current, call.Now() < RunningFrom(call, current) ? kAnnounced : kRunning};
}

struct Member {
  Player player;
  int points = 0;
};

/// The player and the rivals of their group, best first; the player before rivals of equal points.
std::vector<Member> Group(const Call& call, const Round& round, int status) {
  const Json figures = Figures(call);
  const double progress = status == kAnnounced ? 0 : status == kEnded ? 1 : round.Progress(call.Now());
  std::vector<Member> group{{call.player, status == kAnnounced ? 0 : PointsIn(call, round)}};
  const std::string occasion = fmt::format("{}/{}", round.sn, Grade(call));
  for (const Player& rival : call.server.world.Samples(occasion, figures.GetInt("group_size") - 1)) {
    const double form = rival.Luck(occasion) * progress;
    group.push_back({rival, static_cast<int>(form * figures.GetInt("best_rival_points"))});
  }
  std::ranges::stable_sort(group, std::greater{}, &Member::points);
  return group;
}

int RankOf(const Call& call, const std::vector<Member>& group) {
  const auto mine = std::ranges::find(group, call.player.Id(), [](const Member& member) { return member.player.Id(); });
  return static_cast<int>(mine - group.begin()) + 1;
}

/// How many of the first ranks go up, and of the last go down: nobody leaves the ladder's ends.
std::pair<int, int> Zones(const Call& call, int groupSize) {
  const int up = Grade(call) < kHighestGrade ? Figures(call).GetInt("up_count") : 0;
  const int down = Grade(call) > kLowestGrade ? Figures(call).GetInt("down_count") : 0;
  return {std::min(up, groupSize), std::clamp(down, 0, groupSize - std::min(up, groupSize))};
}

std::string ResultOf(const Call& call, int rank, int groupSize) {
  const auto [up, down] = Zones(call, groupSize);
  return rank <= up ? "up" : rank > groupSize - down ? "down" : "hold";
}

Json PrizeOf(const Call& call, int rank) {
  for (const Json& band : Figures(call).Find("prizes").Items()) {
    if (rank >= band.GetInt("ranks", 0) && rank <= band.GetInt("ranks", 1)) return band["prize_list"].Clone();
  }
  return Json::Array();
}

Json Row(const Call& call, const Member& member, int rank) {
  const Json info = member.player.Info();
  return Json::Object({{"point", member.points},
                       {"prize_list", PrizeOf(call, rank)},
                       {"user_info", Json::Object({{"name", info["name"]},
                                                   {"avatar_index", info.GetInt("avatar_index")},
                                                   {"avatar_frame_index", info.GetInt("avatar_frame_index")}})},
                       {"team_info", Json::Object()}});
}

Json Result(Call& call) {
  const auto [round, status] = MatchOf(call);
  Require(IsOpen(call) && call.params.GetString("sn") == round.sn);
  const std::vector<Member> group = Group(call, round, status);
  const int rank = RankOf(call, group);
  const auto [up, down] = Zones(call, std::ssize(group));
  const Json zones[] = {Json::Array(), Json::Array(), Json::Array()};
  for (int i = 0; i < std::ssize(group); ++i) {
    const int zone = i < up ? 0 : i >= std::ssize(group) - down ? 2 : 1;
    zones[zone].Add(Row(call, group[i], i + 1));
  }
  return Json::Object({{"prize_list", PrizeOf(call, rank)},
                       {"result_flag", ResultOf(call, rank, std::ssize(group))},
                       {"up_list", zones[0]},
                       {"hold_list", zones[1]},
                       {"down_list", zones[2]},
                       {"ranking", rank}});
}

/// Moves the player's grade by the result. The prize itself is granted by the client, from the result it was shown.
Json Claim(Call& call) {
  const auto [round, status] = MatchOf(call);
  Require(IsOpen(call) && status == kEnded && call.params.GetString("sn") == round.sn && !IsClaimed(call, round));
  const std::vector<Member> group = Group(call, round, status);
  const std::string result = ResultOf(call, RankOf(call, group), std::ssize(group));
  const int step = result == "up" ? 1 : result == "down" ? -1 : 0;
  Record(call).Set("grade", std::clamp(Grade(call) + step, kLowestGrade, kHighestGrade));
  Record(call).Ensure("claimed").Set(round.sn, true);
  return {};
}

/// Forgets the rounds that can no longer be shown.
void Prune(const Json& byRound, int64_t current) {
  for (const std::string& sn : byRound.Keys()) {
    const auto number = std::stoll(sn.substr(sn.rfind('_') + 1));
    if (number <= current - kKeptRounds) byRound.Remove(sn);
  }
}

void CountWin(Call& call, const Json&) {
  const int level = call.params.GetInt("level");
  Record(call).Set("level", std::max(Record(call).GetInt("level"), level + 1));
  if (level < Figures(call).GetInt("open_level")) return;
  const Round round = CurrentRound(call.server, kEvent);
  const int status = ForcedStatus(call).value_or(call.Now() < RunningFrom(call, round) ? kAnnounced : kRunning);
  if (status != kRunning) return;
  const std::vector<int> scores = call.server.config.Get("rules/medal_match").GetInts("medalMatch", "score");
  const int attempt = std::clamp(call.params.GetInt("number_of_play"), 1, static_cast<int>(scores.size()));
  if (scores.empty()) return;
  const Json points = Record(call).Ensure("points");
  points.Set(round.sn, points.GetInt(round.sn) + scores[attempt - 1]);
  Prune(points, round.number);
  Prune(Record(call).Ensure("claimed"), round.number);
}

Json FitEntry(Call& call, const Json& entry) {
  if (!IsOpen(call)) return {};
  const auto [round, status] = MatchOf(call);
  const std::vector<Member> group = Group(call, round, status);
  const Json fitted = entry.Set("sn", round.sn)
                          .Set("start_time", round.start)
                          .Set("end_time", round.end)
                          .Set("grade", Grade(call))
                          .Set("group_id", fmt::format("{}_{}", round.sn, Grade(call)))
                          .Set("status", status)
                          .Set("point", status == kAnnounced ? 0 : PointsIn(call, round));
  return fitted.Set("ranking", status == kAnnounced ? 0 : RankOf(call, group));
}

const Command kCommands[] = {{"match_get_result_league", Result}};
const PrizeClaim kClaim(kEvent, Claim);
const Event kLeague(kEvent, FitEntry);
const After kCountWin("level_set_level", CountWin);

}  // namespace
}  // namespace tovik::server
