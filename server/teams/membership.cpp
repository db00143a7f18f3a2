// The ways into and out of a team.

#include "server/core/handlers.h"
#include "server/core/schedule.h"
#include "server/teams/messages.h"

namespace tovik::server {
namespace {

constexpr int kAlreadyInTeam = 501010, kWasRemoved = 501012, kTeamFull = 501014, kWasRefused = 501015,
              kLevelTooLow = 501016;
/// The "result_code" of a join that waits for the leader.
constexpr int kAwaitsReview = 601009;
constexpr int64_t kSampleReviewSeconds = 60;

/// For a day the team answers the player with that code.
void Bar(const Call& call, const Json& team, int userId, int code) {
  team.Ensure("barred").Set(userId, Json::Object({{"code", code}, {"until", call.Now() + kDayMilliseconds}}));
}

bool HasRoom(const Json& team) { return team["members"].Size() < kMaxMembers; }

void RequireWelcome(const Call& call, const Json& team) {
  Require(team.IsObject(), kNoTeam);
  const Json bar = team.Find("barred", call.player.Id());
  Require(call.Now() >= bar.GetLong("until"), bar.GetInt("code"));
  Require(HasRoom(team), kTeamFull);
  Require(call.player.Level() >= team.GetInt("level_limit"), kLevelTooLow);
}

void Admit(Server& server, const Json& team, const Player& player) {
  AddMember(server, team, player);
  NoteJoin(player);
}

void Dismiss(Server& server, const Json& team, int userId) {
  RemoveMessage(team, MessageOf(team, userId, kHelpMessage));
  RemoveMember(server, team, userId);
  AnnounceMessages(server, team);
}

Json Join(Call& call) {
  const Json team = FindTeam(call.server, call.params.GetInt("team_id"));
  Require(!TeamOf(call.server, call.player), kAlreadyInTeam);
  RequireWelcome(call, team);
  if (IsOpen(team)) {
    Admit(call.server, team, call.player);
    return Json::Object({{"result_code", 0}, {"is_first", TakeFirstJoin(call.player)}});
  }
  if (!MessageOf(team, call.player.Id(), kJoinMessage)) {
    Post(call.server, team, call.player.Id(), kJoinMessage);
    call.server.Push(team.GetInt("leader_id"), "chat_new_message_notice");
  }
  return Json::Object({{"result_code", kAwaitsReview}});
}

Json Change(Call& call) {
  const Json from = RequireTeam(call.server, call.player), to = FindTeam(call.server, call.params.GetInt("to_team_id"));
  Require(!from.IsSame(to), kAlreadyInTeam);
  RequireWelcome(call, to);
  Require(IsOpen(to), kNotAllowed);
  Dismiss(call.server, from, call.player.Id());
  Admit(call.server, to, call.player);
  return {};
}

Json Leave(Call& call) {
  Dismiss(call.server, RequireTeam(call.server, call.player), call.player.Id());
  return {};
}

Json Fire(Call& call) {
  const Json team = RequireLeadership(call.server, call.player);
  const int userId = call.params.GetInt("user_id");
  Require(userId != call.player.Id() && team["members"].Contains(userId));
  Dismiss(call.server, team, userId);
  Bar(call, team, userId, kWasRemoved);
  call.server.Push(userId, "team_accept_join", Json::Object({{"code", kNoTeam}}));
  return {};
}

Json Review(Call& call) {
  const Json team = RequireLeadership(call.server, call.player);
  const Json request = FindMessage(team, call.params.GetInt("request_id"));
  const std::string answer = call.params.GetString("type");
  Require(request.GetString("type") == kJoinMessage && (answer == "accept" || answer == "refuse"));
  const Player applicant = call.server.world.Find(request.GetInt("user_id"));
  if (answer == "refuse") {
    RemoveMessage(team, request);
    Bar(call, team, applicant.Id(), kWasRefused);
    return {};
  }
  Require(HasRoom(team), kTeamFull);
  Admit(call.server, team, applicant);
  // The leader's own record gains the member too.
  for (const int userId : {applicant.Id(), call.player.Id()}) {
    call.server.Push(userId, "team_accept_join", Json::Object({{"team_info", TeamDetail(call.server, team)}}));
  }
  return {};
}

/// A sample leader accepts everybody, after a while.
void LetSamplesReview(const Call& call) {
  for (const Json& team : AllTeams(call.server)) {
    const Json request = MessageOf(team, call.player.Id(), kJoinMessage);
    if (!request || !HasRoom(team) || !call.server.world.Find(team.GetInt("leader_id")).IsSample()) continue;
    if (call.Now() / 1000 >= request.GetLong("add_time") + kSampleReviewSeconds) Admit(call.server, team, call.player);
  }
}

Json GetOwnTeam(Call& call) {
  LetSamplesReview(call);
  return Json::Object({{"team_info", TeamDetail(call.server, RequireTeam(call.server, call.player))}});
}

const Command kCommands[] = {{"team_join", Join},
                             {"team_change", Change},
                             {"team_exit", Leave},
                             {"team_fire", Fire},
                             {"notify_review_join_team", Review},
                             {"team_get_join_team", GetOwnTeam}};

}  // namespace
}  // namespace tovik::server
