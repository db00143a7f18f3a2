/*
 * Takes the login from the native layer through the hello request and the socket to the binding,
 * and checks what the game does when any of these steps fails. The first tests use the fixture's
 * server and a clock that scripts can move; later ones put a separate relay or peer process on a
 * real port. Outcomes are read from the requests the server received, the analytics log and the
 * scene that is showing. Logins are limited by a rest, so tests that need another one first let
 * about 11 seconds pass.
 */
#include <signal.h>

#include <thread>

#include "app/game.h"
#include "engine/core/files.h"
#include "engine/storage/data_folder.h"

#include "engine/net/network.h"
#include "engine/storage/settings.h"
#include "engine/storage/store.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "framework/sound/android_audio_player.h"
#include "platform/accounts.h"
#include "platform/analytics_sink.h"
#include "platform/native_layer.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/login/shell_facade.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"
#include "tests/support/peer_process.h"

namespace tovik {
namespace {

using server::Fault;
using testing::IsSupersetOf;

class Login : public GameTest {
 protected:
  // Each login that starts leaves one record with this code, so differences of this count give the
  // logins between two moments.
  static int LoginsStarted() { return AnalyticsSink::Find(202490012).size(); }
};

TEST_F(Login, BindsAndSendsTheFollowUpRequests) {
  Launch(3);
  AwaitScene();
  // A superset, because the game may send other requests too.
  EXPECT_THAT(Server().ReceivedNames(),
              IsSupersetOf({"/game_info", "bind_user", "profile_get_game_info", "tool_ab_test_init", "profile_events",
                            "profile_setup", "profile_rule", "profile_save_uuid"}));
  EXPECT_EQ(User().GetInt("userId"), Accounts::GuestId());
  EXPECT_EQ(User().GetValue("gift_total").GetKind(), Json::Kind::Int);
  EXPECT_TRUE(ShellFacade::isLogined());
  EXPECT_TRUE(ShellFacade::isGetInfoList());
  EXPECT_FALSE(ShellFacade::_isFirstTime());
  EXPECT_EQ(ShellFacade::_bindStatus(), 0);

  const std::string token = Store::GetString(KvConst::KEY_TOKEN);
  // Needed by the loop below: an empty token is contained in every string and would fail each
  // record.
  ASSERT_NE(token, "");
  for (const Json& record : AnalyticsSink::Read()) {
    EXPECT_THAT(record.Dump(), Not(testing::HasSubstr(token)));
    // Every record of the game's own analytics log names the client's version.
    if (const Json data = record.Find("data"); data.Has("BI_LOG_COUNTER"))
      EXPECT_EQ(data.GetString("version"), "1.0.132") << record.Dump();
  }
}

TEST_F(Login, TheObjectsThatLiveForTheRunHaveTheirNamesAndPlaces) {
  Launch(3);
  AwaitScene();
  const struct {
    const char* name;
    Vec3 position;
  } kept[] = {{"InputManager", {9999999, 9999999, 9999999}},
              {"tcpManager", {9999999, 9999999, 9999999}},
              {"TimerManager", {9999999, 9999999, 9999999}},
              {"AppEventListener", {}},
              {"androidSDKInterface", {}},
              {"background_music", {}}};
  // All hang directly under the root; the three managers sit far out and the rest at the default
  // position.
  for (const auto& object : kept) {
    SCOPED_TRACE(object.name);
    const Ref<Node> found = Scene::Find(object.name);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Parent(), Scene::Root());
    EXPECT_EQ(found->Position(), object.position);
  }
  const Ref<Node> loading = Scene::Find("game_loading", Search::All);
  ASSERT_TRUE(loading);
  EXPECT_TRUE(loading->Get<GameLoadingScene>());
  // The sound pool is made once, for the activity that the engine's player class names.
  ASSERT_TRUE(AndroidAudioPlayer::soundObj);
  // Read through the same class and field, so the test holds whatever the activity is called.
  const std::string activity =
      NativeObject::FindClass(AndroidSDKClass::kPlayerClass).GetStatic("currentActivity").ClassName();
  EXPECT_NE(activity, "");
  EXPECT_EQ(AndroidAudioPlayer::soundObj->Activity(), activity);
  EXPECT_EQ(AndroidAudioPlayer::soundObj->MaxStreams(), 5);
}

TEST_F(Login, AFirstStartWaitsForTheGroupUntilTheDeadline) {
  Server().faults.Add("tool_ab_test_init", {.drop = true});
  Launch(0);
  Run("tap native_accept\n wait 17");
  // The socket is up after 17 seconds, yet the scene still waits for the dropped group reply. The
  // level must follow within 2 more, which puts the deadline between 17 and 19.
  EXPECT_TRUE(TCP::IsConnected());
  EXPECT_TRUE(IsShowing("LoginScene"));
  Run("until GameLevelScene 2");
}

TEST_F(Login, AnExpiredTokenIsDroppedAndTheNextLoginSucceeds) {
  Store::SetString(KvConst::KEY_TOKEN, "stale");
  Launch(3);
  AwaitScene();
  // The refused token is erased, so the next login cannot fail on it again; the game meanwhile
  // plays offline.
  EXPECT_EQ(Store::GetString(KvConst::KEY_TOKEN), "");
  Run("wait 11\n notice tcp_load\n wait 1");
  EXPECT_TRUE(TCP::IsConnected());
}

TEST_F(Login, LogsInAgainAndSendsOnlyTheLastHeldCommand) {
  Launch(3);
  Run("wait 11");
  Server().CloseConnections();
  Run("wait 0.1");
  // With the socket closed, a single command is held and each new one takes its place, so only id
  // 3 arrives.
  for (const int id : {1, 2, 3}) Request("profile_fetch_gift_success", Json::Object({{"id", id}}));
  Run("wait 1");
  ASSERT_EQ(Server().Received("profile_fetch_gift_success").size(), 1u);
  EXPECT_EQ(Server().Received("profile_fetch_gift_success")[0]["id"], 3);

  const size_t bindings = Server().Received("bind_user").size();
  // A reply saying that nobody is logged in must lead to a new binding, even though the socket was
  // open.
  Server().faults.Add("profile_events", {.refuse = server::kNotLoggedIn});
  Request("profile_events");
  Run("wait 1");
  EXPECT_GT(Server().Received("bind_user").size(), bindings);
  EXPECT_TRUE(TCP::IsConnected());
}

TEST_F(Login, RestsAfterFiveLoginsInARow) {
  Run("native login fail");
  Launch(1);
  // Each login fails before the next reload.
  const auto loginsAfterSixReloads = [this] {
    const int before = LoginsStarted();
    for (int reload = 0; reload < 6; ++reload) {
      SendNotification(TCPEventType::TCP_RELOAD);
      Run("wait 0.1");
    }
    return LoginsStarted() - before;
  };
  // The start-up's own login has just run, so the rest is still on.
  EXPECT_EQ(loginsAfterSixReloads(), 0);
  Run("clock +11");
  EXPECT_EQ(loginsAfterSixReloads(), 5);
  Run("clock +9");
  // The fifth login of the round before came with its fifth reload, so these six fall roughly 9.2
  // to 9.7 seconds after it, still within the rest. Two more seconds take the next round past it.
  EXPECT_EQ(loginsAfterSixReloads(), 0);
  Run("clock +2");
  EXPECT_EQ(loginsAfterSixReloads(), 4);
}

TEST_F(Login, StartsNoLoginWhileOneIsOnItsWay) {
  Run("native login silence");
  Launch(1);
  Run("clock +11");
  const int before = LoginsStarted();
  for (int reload = 0; reload < 6; ++reload) SendNotification(TCPEventType::TCP_RELOAD);
  // The start-up's login has had no answer for 11 seconds but still counts as on its way, so no
  // reload starts another.
  EXPECT_EQ(LoginsStarted(), before);
  // A login that never ends is given up as the start-up's is.
  Run("clock +7");
  for (int reload = 0; reload < 6; ++reload) SendNotification(TCPEventType::TCP_RELOAD);
  // Some 18 seconds after the start the silent login is given up. The first reload starts a new
  // one, which is silent too and blocks the other five.
  EXPECT_EQ(LoginsStarted(), before + 1);
}

TEST_F(Login, AHeldCommandNamesWhoeverIsLoggedInWhenItGoes) {
  Launch(3);
  // Nobody is logged in yet when the command is made, so its user id has to be filled in when it
  // is sent.
  ASSERT_EQ(SDKBaseInfo::UserInfo::userId, 0);
  Request("profile_fetch_gift_success", Json::Object({{"id", 1}}));
  AwaitScene();
  Run("wait 1");
  ASSERT_EQ(Server().Received("profile_fetch_gift_success").size(), 1u);
  EXPECT_EQ(Server().Received("profile_fetch_gift_success")[0]["userId"], Accounts::GuestId());

  // A caller's own choice stays.
  Run("wait 11");
  Server().CloseConnections();
  Run("wait 0.1");
  // The group "none" marks this request, as the login sends a profile_rule of its own.
  Request("profile_rule", Json::Object({{"group", "none"}, {"userId", 5}}));
  Run("wait 1");
  const auto rules = Server().Received("profile_rule");
  const auto held = std::ranges::find_if(rules, [](const Json& params) { return params["group"] == "none"; });
  ASSERT_NE(held, rules.end());
  EXPECT_EQ((*held)["userId"], 5);
}

// One way for the login to fail: a driver script for the device, and a fault at the server unless
// faultOn is null. With seconds left at 0 the failure is noticed without a wait.
struct Road {
  const char* name;
  const char* device;
  const char* faultOn;
  Fault fault;
  /// How long the login scene stays.
  double seconds = 0;
};

class RoadToOfflinePlay : public GameTest, public testing::WithParamInterface<Road> {};

TEST_P(RoadToOfflinePlay, EndsInTheHall) {
  const Road& road = GetParam();
  Run(road.device);
  if (road.faultOn) Server().faults.Add(road.faultOn, road.fault);
  Launch(3);
  Run("gone LoginScene");
  // The game's clock is compared, so the time is how long the game itself waited, give or take
  // half a second.
  EXPECT_NEAR(Clock::RealTime(), road.seconds, 0.5);
  EXPECT_FALSE(TCP::IsConnected());
  Run("until HallHomeView 2");
}

// A cancelled or silent native login holds the scene for 18 seconds, a silent server for 10; the
// remaining roads fail at once.
const Road kRoads[] = {
    {"NoNetwork", "net off"},
    {"LoginFails", "native login fail"},
    {"LoginCancelled", "native login cancel", nullptr, {}, 18},
    {"NativeLayerSilent", "native all silence", nullptr, {}, 18},
    {"HelloRefused", "", "/game_info", {.refuse = 503}},
    {"HelloSilent", "", "/game_info", {.drop = true}, 10},
    {"HelloNotJson", "", "/game_info", {.text = "<html>"}},
    {"HelloNamesNoSocket", "", "/game_info", {.text = R"({"host": "file:///etc/passwd"})"}},
    {"BindingRefused", "", "bind_user", {.refuse = 7}},
    {"BindingSilent", "", "bind_user", {.drop = true}, 10},
    {"ClosedBeforeBinding", "", "bind_user", {.hangUp = true}},
    {"BindingNamesNobody", "", "bind_user", {.garble = [](const Json& result) { result.Remove("user_info"); }}},
};

INSTANTIATE_TEST_SUITE_P(Login, RoadToOfflinePlay, testing::ValuesIn(kRoads),
                         [](const auto& test) { return test.param.name; });

/// The road through a hello page and a socket that nobody here wrote: a relay in front of the server, which listens on
/// a real port. The relay writes down how the game ended each connection.
class LoginThroughARelay : public GameTest, protected LoopbackServer, protected NoticeListener {
 protected:
  // The LoopbackServer base is built before this member, so its origin is known here. The relay
  // gets host and port without the scheme. As a member it also ends before the server it forwards
  // to.
  explicit LoginThroughARelay(const std::string& form = "text")
      : relay({"relay", ReplaceAll(server.config.origin, "http://", ""), Folder().string(), form}) {
    StandInServer::Stop();
    Settings::Set("hello_url", relay.HelloUrl());
    Listen(TCPEventType::TCP_ERROR, [this](const std::string& reason) { errors.push_back(reason); });
  }

  // Makes the folder on each call, since the relay is given its path before the constructor's body
  // runs.
  static std::filesystem::path Folder() {
    std::filesystem::create_directories(DataFolder::Resolve("relay"));
    return DataFolder::Resolve("relay");
  }

  bool IsBound() {
    // The scene can also end in offline play, so the test waits for profile_setup as well, a
    // request that follows the binding.
    return RunUntil([&] { return !IsShowing("LoginScene") && !server.Received("profile_setup").empty(); });
  }

  PeerProcess relay;
  std::vector<std::string> errors;
};

/// One that passes the server's replies on as binary frames.
class LoginThroughABinaryRelay : public LoginThroughARelay {
 protected:
  LoginThroughABinaryRelay() : LoginThroughARelay("binary") {}
};

TEST_F(LoginThroughABinaryRelay, TakesTheRepliesAsTheyCome) {
  Launch(3);
  ASSERT_TRUE(IsBound());
  EXPECT_EQ(User().GetInt("userId"), Accounts::GuestId());
  EXPECT_TRUE(TCP::IsConnected());
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LoginThroughARelay, SaysGoodbyeAsTheGameQuits) {
  Launch(3);
  ASSERT_TRUE(IsBound());
  Game::Stop();
  // Measured in real time, because the game has stopped and the relay is a process of its own.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The relay may have made the file without having written its line yet.
  while (ReadFile(Folder() / "closes").value_or("").find('\n') == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The whole file is compared, so exactly one connection may have been closed, and with this
  // code.
  EXPECT_EQ(ReadFile(Folder() / "closes"), "1001\n");
}

TEST_F(LoginThroughARelay, BindsAndAfterADropLogsInAgain) {
  Launch(3);
  ASSERT_TRUE(IsBound());
  EXPECT_EQ(User().GetInt("userId"), Accounts::GuestId());
  EXPECT_THAT(server.ReceivedNames(), IsSupersetOf({"bind_user", "profile_setup"}));

  // Moves past the rest before the drop, so that the command below can start a login at once.
  Run("clock +11");
  relay.Signal(SIGUSR1);
  ASSERT_TRUE(RunUntil([] { return !TCP::IsConnected(); }));
  // The drop is reported once, and with a reason.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0], "");

  // What the game sends while it is offline asks for a login, which binds again through the relay.
  const size_t bindings = server.Received("bind_user").size();
  Request("profile_fetch_gift_success", Json::Object({{"id", 7}}));
  ASSERT_TRUE(RunUntil([&] { return server.Received("bind_user").size() > bindings && TCP::IsConnected(); }));
  Request("profile_fetch_gift_success", Json::Object({{"id", 8}}));
  ASSERT_TRUE(RunUntil([&] { return !server.Received("profile_fetch_gift_success").empty(); }));
  EXPECT_EQ(server.Received("profile_fetch_gift_success").back()["userId"], Accounts::GuestId());
  // Both commands together cost one login: the second finds the socket already bound.
  EXPECT_EQ(server.Received("bind_user").size(), bindings + 1);
  EXPECT_TRUE(TCP::IsConnected());
}

struct HelloFailure {
  const char* name;
  /// The arguments of the peer that answers the hello, or none for an address where nothing listens.
  std::vector<std::string> peer;
  /// Whether the peer's certificate authority is trusted.
  bool isTrusted = true;
  /// The status recorded, if any.
  const char* status;
  const char* reason;
};

/// A hello that fails at an outside server is recorded with its own status, or none, and the reason, which the game
/// carries as it does a failed socket's, and the game goes on offline.
class HelloFailures : public GameTest, public testing::WithParamInterface<HelloFailure>, protected NoticeListener {};

TEST_P(HelloFailures, AreRecordedWithTheirReason) {
  const HelloFailure& failure = GetParam();
  const std::filesystem::path folder = DataFolder::Resolve("peer");
  std::filesystem::create_directories(folder / "files");
  // A page instead of JSON, for the peer whose connection succeeds and whose answer must then be
  // rejected.
  WriteFile(folder / "files/game_info", "<html><body>Welcome</body></html>");
  std::vector<std::string> arguments = failure.peer;
  // The folder goes in second, after the kind of peer: {"tls", "expired"} becomes {"tls", folder,
  // "expired"}. An empty list has no second place and stays empty.
  if (!arguments.empty()) arguments.insert(arguments.begin() + 1, folder.string());
  // Kept outside the condition so that the process lives until the test ends.
  std::optional<PeerProcess> peer;
  if (!arguments.empty()) peer.emplace(arguments);
  // OpenSSL reads its trusted authorities from this variable, so it has to be set before the
  // launch makes the connection.
  if (failure.isTrusted) setenv("SSL_CERT_FILE", (folder / "ca.pem").c_str(), 1);
  StandInServer::Stop();
  const std::string scheme = !failure.peer.empty() && failure.peer[0] == "tls" ? "https" : "http";
  Settings::Set("hello_url", peer ? fmt::format("{}://{}/game_info", scheme, peer->Address())
                                  : std::string("http://127.0.0.1:1/game_info"));
  std::vector<std::string> errors;
  Listen(TCPEventType::TCP_ERROR, [&](const std::string& reason) { errors.push_back(reason); });

  Launch(3);
  AwaitScene();
  const std::vector<Json> hellos = AnalyticsSink::Find(202490003);
  ASSERT_EQ(hellos.size(), 1u);
  EXPECT_EQ(hellos[0]["success"], "False");
  // A record without a status reads as "none", which sets a failed connection apart from an answer
  // that was refused.
  EXPECT_EQ(hellos[0].Find("statusCode") ? hellos[0].GetString("statusCode") : "none", failure.status);
  EXPECT_THAT(hellos[0].GetString("error"), testing::HasSubstr(failure.reason));
  ASSERT_EQ(errors.size(), 1u);
  // Listeners get the same reason as the log, behind a fixed prefix.
  EXPECT_EQ(errors[0], "The hello failed: " + hellos[0].GetString("error"));
  EXPECT_FALSE(TCP::IsConnected());
  EXPECT_TRUE(IsShowing("HallHomeView"));
}

// Reasons are matched as parts of the recorded text. Only the last peer gets as far as an HTTP
// reply, hence its 200; the others fail while connecting or in the TLS handshake.
const HelloFailure kHelloFailures[] = {
    {"Refused", {}, false, "none", "Couldn't connect to server"},
    {"Untrusted", {"tls"}, false, "none", "unable to get local issuer certificate"},
    {"Expired", {"tls", "expired"}, true, "none", "certificate has expired"},
    {"NotYetValid", {"tls", "future"}, true, "none", "certificate is not yet valid"},
    {"ForAnotherName", {"tls", "othername"}, true, "none", "no alternative certificate subject name matches"},
    {"TlsOne", {"tls", "tls1"}, true, "none", "SSL"},
    {"NotJson", {"nginx"}, false, "200", "The hello names no socket"},
};

INSTANTIATE_TEST_SUITE_P(Login, HelloFailures, testing::ValuesIn(kHelloFailures),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tovik
