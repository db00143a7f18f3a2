#include <gmock/gmock.h>

#include "app/stand_in_server.h"
#include "engine/core/clock.h"
#include "engine/net/http.h"
#include "engine/scene/loop.h"
#include "shell/network/network_manager.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"
#include "tests/support/loopback_server.h"

namespace tovik {
namespace {

using testing::ElementsAre;

constexpr int kUserId = 42;
constexpr const char* kClosing = "NOTICE_CONNECTON_CLOSE";

/// Plays the shell's part in logging in, and notes the notices that it hears.
class Shell : public NoticeListener {
 public:
  explicit Shell(std::string helloUrl) : helloUrl(std::move(helloUrl)) {
    SDKBaseInfo::UserInfo::userId = kUserId;
    Listen("tcp_opened", [] { NetworkManager::Request("bind_user"); });
    // Binding completes the login: the time limit on the socket is lifted, and a request kept from
    // the time without a connection is sent.
    Listen("bind_user", [this] {
      TCP::SetTimeOutState(false);
      TCP::CheckUnfinished();
      isBound = true;
    });
    for (const char* name : {"tcp_load", "tcp_close", "tcp_error", kClosing}) Note(name);
  }

  void Note(const std::string& name) {
    // Stores names in order of arrival, without their arguments. A notice is missed unless Note
    // was called for it beforehand.
    Listen(name, [this, name] { heard.push_back(name); });
  }

  void LogIn() {
    // Cleared first, so that waiting for isBound after a second login can't be satisfied by the
    // earlier binding.
    isBound = false;
    Http::Get({fmt::format("{}?user_id={}", helloUrl, kUserId)},
              {kNoOwner, [](const HttpResponse& hello) {
                 TCP::Connect(Json::Parse(hello.body)["host"].AsString());
                 // The limit runs from here until the bind_user listener switches it off.
                 TCP::SetTimeOutState(true);
               }});
  }

  std::string helloUrl;
  bool isBound = false;
  std::vector<std::string> heard;
};

/// Over real loopback sockets.
class ServerSocket : public testing::Test, protected LoopbackServer {
 protected:
  void SetUp() override { LogIn(); }

  void LogIn() {
    shell.LogIn();
    ASSERT_TRUE(RunUntil([&] { return shell.isBound; }));
    // The notices of the login itself are dropped, so a test's list starts empty here.
    shell.heard.clear();
  }

  /// Returns once all that was sent before has been answered.
  void Settle() {
    // Uses a request of its own as a marker and waits for its callback. The callback writes to
    // this local variable, which is why the wait must finish before the method returns.
    bool isAnswered = false;
    NetworkManager::Request("profile_save_uuid", {}, {kNoOwner, [&](const Json&) { isAnswered = true; }});
    ASSERT_TRUE(RunUntil([&] { return isAnswered; }));
  }

  // Returns at once if the name is already in the list. To wait for a second notice of the same
  // name, clear the list first, as LogIn does.
  void AwaitNotice(const std::string& name) {
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(shell.heard, name) > 0; })) << name;
  }

  Shell shell{HttpUrl("/game_info")};
};

TEST_F(ServerSocket, RepliesAndPushesArriveUnderTheirNameAndThenTheirNotice) {
  server.config.Set("replies/top", Json::Object());
  for (const char* name : {"top_team_all", "Notice_top_team_all", "Notice_chat_new_message_notice"}) shell.Note(name);
  NetworkManager::Request("no_such_key");
  NetworkManager::Request("top_team_all", Json::Object({{"page", 2}, {"userId", 5}}));
  Settle();
  // A push is heard with the prefix Notice_, while the reply above is heard under its plain name
  // first and then with the prefix.
  server.Push(kUserId, "chat_new_message_notice");
  Settle();

  EXPECT_THAT(shell.heard, ElementsAre("top_team_all", "Notice_top_team_all", "Notice_chat_new_message_notice"));
  // The key top_team_all reaches the server as the command top. The common parameters come first:
  // the caller's userId 5 replaces the shell's 42 in its place, and the new key page goes to the
  // end.
  const Json params = server.Received("top").at(0);
  EXPECT_THAT(params.Keys(), ElementsAre("action", "gameId", "userId", "clientId", "page"));
  EXPECT_EQ(params["userId"], 5);
  EXPECT_TRUE(server.Received("no_such_key").empty());
}

TEST_F(ServerSocket, EachWaitingCallbackRunsOnceForTheReplyInItsTurn) {
  std::vector<int> answered;
  for (const int number : {1, 2}) {
    // Both requests have the same name, so replies are matched to callbacks by turn. The later
    // request without a callback must not run either of these again, hence the unchanged 1, 2.
    NetworkManager::Request("profile_setup", {}, {kNoOwner, [&, number](const Json&) { answered.push_back(number); }});
  }
  Settle();
  EXPECT_EQ(server.Received("profile_setup").size(), 2u);
  EXPECT_THAT(answered, ElementsAre(1, 2));
  NetworkManager::Request("profile_setup");
  Settle();
  EXPECT_THAT(answered, ElementsAre(1, 2));
}

TEST_F(ServerSocket, AHeartbeatGoesOutEveryTenSeconds) {
  Loop::Run(60);
  Settle();
  const auto beats = server.Received("heart_beat");
  // Sixty seconds allow for at least five beats. The upper bound counts the clock's whole running
  // time, since logging in and settling take time too: at 65 seconds it is 6.
  ASSERT_THAT(beats.size(), testing::AllOf(testing::Ge(5u), testing::Le(static_cast<size_t>(Clock::RealTime() / 10))));
  EXPECT_EQ(beats[0]["gameId"], 9999);
  EXPECT_EQ(beats[0]["userId"], kUserId);
}

TEST_F(ServerSocket, CodeLogInAgainClosesAndIsNotPublished) {
  shell.Note("profile_setup");
  // A reply with this code ends the connection instead of being published: profile_setup is
  // missing from the list, and tcp_load asks for a new login.
  server.faults.Add("profile_setup", {.refuse = 500001});
  NetworkManager::Request("profile_setup");
  AwaitNotice("tcp_close");
  EXPECT_THAT(shell.heard, ElementsAre(kClosing, "tcp_load", kClosing, "tcp_close"));
  LogIn();
}

TEST_F(ServerSocket, AfterADropEachSendAsksForALoginAndOnlyTheLastArrives) {
  server.CloseConnections();
  AwaitNotice("tcp_close");
  // A heartbeat without a connection asks for nothing: the three tcp_load notices below belong to
  // the three requests.
  TCP::SendHeartBeat();
  for (const char* group : {"first", "second", "third"})
    NetworkManager::Request("profile_rule", Json::Object({{"group", group}}));
  EXPECT_THAT(shell.heard, ElementsAre(kClosing, "tcp_close", "tcp_load", "tcp_load", "tcp_load"));

  LogIn();
  // The second login shows that the kept request is sent once and then forgotten, not repeated at
  // each binding.
  LogIn();
  Settle();
  ASSERT_EQ(server.Received("profile_rule").size(), 1u);
  EXPECT_EQ(server.Received("profile_rule")[0]["group"], "third");
}

TEST_F(ServerSocket, ACloseTellsItsCodeAndASilentServerIsAnError) {
  struct Reasons : NoticeListener {
    Reasons() {
      Listen("tcp_close", [this](int code) { said.push_back(fmt::format("closed {}", code)); });
      Listen("tcp_error", [this](const std::string& reason) { said.push_back(reason); });
    }
    std::vector<std::string> said;
  } reasons;
  server.CloseConnections();
  AwaitNotice("tcp_close");
  LogIn();
  // It stops answering, pings too, while the system keeps the connection open.
  isServing = false;
  AwaitNotice("tcp_error");
  // These reasons cover both connections, because LogIn clears only the shell's list.
  EXPECT_THAT(reasons.said, ElementsAre("closed 1001", "The server stopped answering"));
  EXPECT_THAT(shell.heard, ElementsAre(kClosing, "tcp_error"));
}

TEST_F(ServerSocket, AReplacedSocketGoesSilentlyAndADeadServerIsAnError) {
  // Calls the shell's own LogIn, which leaves the list alone, so any notice from the replaced
  // socket would show up in the final check.
  shell.LogIn();
  ASSERT_TRUE(RunUntil([&] { return shell.isBound; }));
  listener.reset();
  AwaitNotice("tcp_error");
  EXPECT_THAT(shell.heard, ElementsAre(kClosing, "tcp_error"));
}

TEST_F(ServerSocket, BadFramesAreDroppedAndAHugeOneEndsTheSocket) {
  shell.Note("profile_setup");
  // An opened reply that each case completes. The cases are text that isn't JSON, an array, a
  // missing result, a missing cmd, a result that is a number, and brackets nested 100,000 deep.
  const std::string start = R"({"cmd":"profile_setup","result":)";
  for (const std::string& text : {std::string("not JSON"), std::string("[]"), std::string(R"({"cmd":"profile_setup"})"),
                                  std::string(R"({"result":{}})"), start + "3}",
                                  start + R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}"}) {
    server.faults.Add("profile_setup", {.text = text});
    NetworkManager::Request("profile_setup");
  }
  // This reply also proves that the connection outlived all six bad frames.
  Settle();
  EXPECT_THAT(shell.heard, ElementsAre());

  // The reply itself is well formed; the hundred million spaces after it make the frame too large.
  server.faults.Add("profile_setup", {.text = start + "{}}" + std::string(100'000'000, ' ')});
  NetworkManager::Request("profile_setup");
  AwaitNotice("tcp_error");
  EXPECT_THAT(shell.heard, ElementsAre(kClosing, "tcp_error"));
}

TEST(ServerInProcess, ASocketHasTenSecondsToBindAndThenNoLimit) {
  server::Server& server = StandInServer::Start();
  Shell shell(SDKBaseInfo::GetServer());
  // The lost bind_user leaves the socket unbound: still connected after 9.9 seconds, ended by
  // 10.2. The fault is used up by then, so the second login binds and outlasts the limit.
  server.faults.Add("bind_user", {.drop = true});
  shell.LogIn();
  Loop::Run(9.9);
  EXPECT_TRUE(TCP::IsConnected());
  Loop::Run(0.3);
  EXPECT_THAT(shell.heard, ElementsAre(kClosing, "tcp_error"));

  shell.LogIn();
  Loop::Run(120);
  EXPECT_TRUE(shell.isBound && TCP::IsConnected());
}

}  // namespace
}  // namespace tovik
