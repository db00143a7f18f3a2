// The survey: every player is invited until their answers have come in, once.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

constexpr int kAlreadyAnswered = 400101;
constexpr size_t kMostAnswerBytes = 16 * 1024;

Json Questions(Call& call) { return Json::Object({{"question_list", call.server.config.Get("quiz/questions")}}); }

Json Answer(Call& call) {
  const Json mine = call.player.Data("quiz");
  Require(!mine.GetBool("answered"), kAlreadyAnswered);
  const Json result = call.params.Find("result");
  Require(result.IsString() && result.AsString().size() <= kMostAnswerBytes);
  const Json answers = Json::TryParse(result.AsString());
  Require(answers.IsObject());
  mine.Set("answered", true).Set("answers", answers);
  return {};
}

void Invite(Call& call, const Json& result) {
  const bool isOpen = call.server.config.Get("quiz/invitation").GetBool("open");
  result.Set("quiz", isOpen && !call.player.Data("quiz").GetBool("answered"));
}

const Command kCommands[] = {{"tool_get_quiz", Questions}, {"tool_submit_quiz", Answer}};
const After kInvite("profile_events", Invite);

}  // namespace
}  // namespace tovik::server
