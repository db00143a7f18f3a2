#pragma once

#include "server/matches/match_rounds.h"

namespace tovik::server {

/// The stars that a team's members have won in the round of `match`: their own record for the real ones, their form
/// for the samples.
struct MemberStars {
  Player member;
  int stars = 0;
};
std::vector<MemberStars> StarsOfMembers(const Match& match, const Json& team);
int StarsOfTeam(const Match& match, const Json& team);

}  // namespace tovik::server
