// What sample members do, so that a player on a server of their own has somebody to help and to be helped by.

#include "server/teams/messages.h"

namespace tovik::server {
namespace {

// At most this many samples have a request open at a time; the others are left free to help them.
constexpr size_t kOpenRequests = 2;
constexpr int64_t kSecondsPerLife = 120;

// The flag makes this happen once per team. Speakers take turns in list order: with three samples,
// the fourth greeting comes from the first again. `samples` must not be empty, as its size is the
// divisor.
void Greet(Server& server, const Json& team, const std::vector<Player>& samples) {
  if (team.GetBool("has_greeted")) return;
  team.Set("has_greeted", true);
  size_t speaker = 0;
  for (const std::string& line : server.config.Get("teams/greetings").GetStrings()) {
    Post(server, team, samples[speaker++ % samples.size()].Id(), kTextMessage).Set("content", line);
  }
}

/// Others ask in each cool-down, and have some of their lives already.
void Ask(Server& server, const Json& team, std::vector<Player> samples) {
  // Periods are fixed slices of the clock, not counted from the last request: 1,700,000,000
  // seconds / 14,400 gives "asking/118055".
  const std::string period = fmt::format("asking/{}", server.Now() / 1000 / kAskCooldownSeconds);
  if (team.GetString("asking_period") == period) return;
  team.Set("asking_period", period);
  for (const Player& sample : samples) RemoveMessage(team, MessageOf(team, sample.Id(), kHelpMessage));

  // Sorting by luck under the period's key picks other askers each time. It reorders this
  // function's own copy, so `Help` still sees the members' order.
  std::ranges::sort(samples, {}, [&](const Player& sample) { return sample.Luck(period); });
  const size_t askers = std::min(kOpenRequests, samples.size());
  for (size_t asker = 0; asker < askers; ++asker) {
    const Json helpers = AskForLives(server, team, samples[asker])["helpers"];
    // Truncated, so a luck of 0.5 gives 2 of the 5 lives.
    const auto given = static_cast<int>(samples[asker].Luck("lives/" + period) * kLivesPerRequest);
    // Helpers are taken from behind the askers, so a team with only two samples gets none here.
    for (size_t next = askers; next < samples.size() && helpers.Size() < given; ++next) helpers.Add(samples[next].Id());
  }
}

void Help(Server& server, const Json& team, const std::vector<Player>& samples) {
  for (const Json& request : team.Find("messages").Items()) {
    if (server.world.Find(request.GetInt("user_id")).IsSample()) continue;
    // One life falls due every 120 seconds: 300 seconds after the request it is 2, and from 600
    // seconds on it stays at 5.
    const int64_t due =
        std::min<int64_t>((server.Now() / 1000 - request.GetLong("add_time")) / kSecondsPerLife, kLivesPerRequest);
    for (const Player& sample : samples) {
      if (CanHelp(request, sample) && request["helpers"].Size() < due) SendLife(server, team, request, sample);
    }
  }
}

}  // namespace

void LetSamplesAct(Server& server, const Json& team) {
  std::vector<Player> samples = MembersOf(server, team);
  std::erase_if(samples, std::not_fn(&Player::IsSample));
  // `Greet` divides by the number of samples, so a team without one must stop here.
  if (samples.empty()) return;
  Greet(server, team, samples);
  Ask(server, team, samples);
  Help(server, team, samples);
}

}  // namespace tovik::server
