#include <gmock/gmock.h>

#include "app/stand_in_server.h"
#include "engine/engine.h"
#include "shell/network/http_util.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

using testing::StartsWith;
using testing::UnorderedElementsAre;

class Host final : public Component {};
TOVIK_COMPONENT(Host);

TEST(HttpUtil, GivesTheAnswersObjectOrTheReasonItFailed) {
  StandInServer::Start();
  const std::string hello = SDKBaseInfo::GetServer();
  const Ref<Host> host = Node::Create("host")->Add<Host>();
  std::vector<std::string> heard;
  const auto success = [&](const Json& answer) { heard.push_back("answer " + answer.Dump()); };
  const auto failure = [&](const std::string& reason) { heard.push_back("failure " + reason); };
  host->StartRoutine(HttpUtil::HttpGet(hello + "?user_id=7", success, failure));
  host->StartRoutine(HttpUtil::HttpPost("user_id=7", hello, success, failure));
  host->StartRoutine(HttpUtil::HttpGet(hello + "/no_such_page", success, failure));
  EXPECT_TRUE(heard.empty()) << "the answers come in later frames";

  Loop::Run(0.5);
  EXPECT_THAT(heard, UnorderedElementsAre(testing::AllOf(StartsWith("answer {"), testing::HasSubstr("ws://")),
                                          "failure HTTP status 405", "failure HTTP status 404"));
}

}  // namespace
}  // namespace tovik
