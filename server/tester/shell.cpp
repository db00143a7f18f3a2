// The lines of the testers' console that the client does not run itself. Events are edited in their data files instead.
#include "engine/core/strings.h"
#include "server/core/handlers.h"

namespace tovik::server {
namespace {

constexpr int kNotATester = 400004;
// Limits the players listed, not the number reported.
constexpr int kMaxMatches = 5;

std::string Describe(const Player& player) {
  return fmt::format("{} {} (level {})\n", player.Id(), player.Info().GetString("name"), player.Level());
}

std::string ShowUser(const Call& call, std::string_view id) {
  // No id means the caller. Text that is not a number is looked up as id 0, and the request is
  // refused if that finds nobody.
  const Player player = id.empty() ? call.player : call.server.world.Find(ToInteger(id).value_or(0));
  Require(static_cast<bool>(player));
  return Describe(player);
}

std::string SearchUser(const Call& call, std::string_view fragment) {
  std::string found;
  int matches = 0;
  for (const Player& player : call.server.world.Players()) {
    // Case is ignored on both sides. An empty fragment is found in every name, so "search user"
    // alone counts all players.
    const bool isMatch = ToLower(player.Info().GetString("name")).find(ToLower(fragment)) != std::string::npos;
    // The count goes on after the list is full: seven matches list five players and end in "7
    // found".
    if (isMatch && ++matches <= kMaxMatches) found += Describe(player);
  }
  return fmt::format("{}{} found", found, matches);
}

Json Shell(Call& call) {
  Require(call.server.config.Get("replies/bind_user").GetBool("is_debug"), kNotATester);
  // The words are views into this string, so it has to live until the answer is built.
  const std::string line = call.params.GetString("cc");
  std::vector<std::string_view> words = Split(line, " ");
  // Pads short lines with empty words, so that reading the second and third is valid, and drops
  // words beyond the third.
  words.resize(3);
  const auto is = [&](std::string_view verb, std::string_view noun) { return words[0] == verb && words[1] == noun; };
  const auto answer = [&](const std::string& content) {
    return Json::Object({{"cc_cmd", words[0]}, {"content", content}});
  };

  if (is("show", "server")) return answer("The stand-in server at " + call.server.config.origin);
  if (is("show", "user")) return answer(ShowUser(call, words[2]));
  if (is("search", "user")) return answer(SearchUser(call, words[2]));
  // Last of the commands, so anything unknown is refused here. "reset" must have no second word.
  Require(is("reset", ""));
  call.player.SetSave(Json::Object());
  return answer("");
}

const Command kShell("tool_shell", Shell);

}  // namespace
}  // namespace tovik::server
