/*
 * Gathers the stars of a team's members for the round that the given match is in, which is the
 * calling player's joined round if there is one.
 */
#include "server/matches/team_stars.h"

#include "server/teams/teams.h"

namespace tovik::server {

std::vector<MemberStars> StarsOfMembers(const Match& match, const Json& team) {
  std::vector<MemberStars> stars;
  const Round round = match.Current();
  for (const Player& member : MembersOf(match.call.server, team)) {
    const Json record = member.Data(match.event);
    // A score from another round counts as 0. The test with Has keeps a missing round from passing
    // for round 0.
    const bool isInRound = record.Has("round") && record.GetLong("round") == round.number;
    stars.push_back({member, member.IsSample() ? match.SampleScore(member) : isInRound ? record.GetInt("score") : 0});
  }
  return stars;
}

int StarsOfTeam(const Match& match, const Json& team) {
  int total = 0;
  for (const MemberStars& member : StarsOfMembers(match, team)) total += member.stars;
  return total;
}

}  // namespace tovik::server
