/*
 * Tests requests and web sockets against a server in this process and against peers in processes
 * of their own. Fetch and Open start the work and then run the loop until an answer or a first
 * event has come, since callbacks arrive from the loop. Socket callbacks are written down as plain
 * strings, so a test compares the whole story in order. Peers outside serve for what the server
 * here cannot show, such as a frozen process or a broken transfer.
 */
#include <gmock/gmock.h>
#include <signal.h>

#include "engine/core/files.h"
#include "engine/net/browser.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/web_socket.h"
#include "engine/storage/data_folder.h"
#include "tests/support/loopback_server.h"
#include "tests/support/peer_process.h"

namespace tovik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Net : public testing::Test, protected LoopbackServer {
 protected:
  // The callback writes to a local variable, so the loop has to run here until it is filled. The
  // check before that holds the rule that an answer never arrives inside the call that asks for
  // it.
  HttpResponse Fetch(const HttpRequest& request) {
    std::optional<HttpResponse> response;
    progress = Http::Get(request, {kNoOwner, [&](const HttpResponse& answer) { response = answer; }});
    EXPECT_FALSE(response);
    RunUntil([&] { return response.has_value(); });
    return response.value();
  }

  // Replaces the socket of an earlier call and empties the record first. A close with code 0 is
  // noted as "closed" alone; any other code is followed by its reason, so 1001 with an empty
  // reason reads "closed 1001 " with a space at the end.
  void Open(const std::string& url, float connectTimeout = 20, float silence = 20) {
    events.clear();
    const auto closed = [this](int code, const std::string& reason) {
      events.push_back(code == 0 ? "closed" : fmt::format("closed {} {}", code, reason));
    };
    socket.emplace(url, connectTimeout, silence,
                   WebSocket::Handlers{[this] { events.push_back("opened"); },
                                       [this](const std::string& text) { events.push_back(text); }, closed,
                                       [this](const std::string& reason) { events.push_back("failed: " + reason); }});
    AwaitEvents(1);
  }

  void RunFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    RunUntil([&] { return std::chrono::steady_clock::now() > end; });
  }

  // Waits for at least this many events. A failed assertion leaves this helper but not the test,
  // so the caller's comparison still shows what did arrive.
  void AwaitEvents(size_t count) {
    ASSERT_TRUE(RunUntil([&] { return events.size() >= count; }));
  }

  // Kept after Fetch returns, so that a test can look at the progress of the finished request.
  std::shared_ptr<const HttpProgress> progress;
  std::optional<WebSocket> socket;
  std::vector<std::string> events;
};

TEST_F(Net, HttpTellsAStatusFromANetworkError) {
  const std::string bytes(3'000'000, '\0');
  const std::string url = server.config.SetDownload("big.zip", bytes);
  // Compared inside a plain truth check, so that a failure does not print three million bytes.
  EXPECT_TRUE(Fetch({url}).body == bytes);
  EXPECT_EQ(progress->Fraction(), 1);

  const HttpResponse missing = Fetch({HttpUrl("/files/missing")});
  EXPECT_EQ(missing.status, 404);
  EXPECT_NE(missing.error, "");

  for (const HttpRequest& request : {HttpRequest{.url = url, .maxBytes = 1000}, HttpRequest{"file:///etc/passwd"},
                                     HttpRequest{"ftp://127.0.0.1/"}, HttpRequest{""}}) {
    EXPECT_TRUE(Fetch(request).IsNetworkError()) << request.url;
  }
  // With nothing listening any more, the address that worked above must give a network error and
  // not a status.
  listener.reset();
  EXPECT_TRUE(Fetch({url}).IsNetworkError());
}

TEST_F(Net, ASilentHostTimesOutWhileFramesGoOn) {
  isServing = false;
  EXPECT_TRUE(Fetch({.url = HttpUrl("/game_info"), .timeout = 0.1f}).IsNetworkError());
  Open(SocketUrl(), 0.1f);
  EXPECT_THAT(events, ElementsAre("failed: Timed out"));
}

TEST_F(Net, ClosingSendsWhatWasQueuedAndIsReportedOnceLater) {
  Open(SocketUrl());
  for (int i = 0; i < 3; ++i) socket->Send(R"({"cmd": "heart_beat", "params": {}})");
  // The socket counts as closed at once, but the event comes from a later turn of the loop, after
  // the three queued messages have reached the server.
  socket->Close();
  EXPECT_FALSE(socket->IsOpen());
  EXPECT_THAT(events, ElementsAre("opened"));
  EXPECT_TRUE(RunUntil([&] { return server.Received("heart_beat").size() == 3; }));
  EXPECT_THAT(events, ElementsAre("opened", "closed"));
}

TEST_F(Net, ASocketFailsOnAnotherSchemeALostNetworkOrItsLifetime) {
  Open(HttpUrl("/"));
  EXPECT_THAT(events, ElementsAre(StartsWith("failed")));

  Open(SocketUrl());
  socket->SetLifetime(0);
  AwaitEvents(2);
  EXPECT_THAT(events, ElementsAre("opened", "failed: Timed out"));

  Open(SocketUrl());
  // The local server still runs, so the failures below come from this switch alone.
  Network::SetReachable(false);
  AwaitEvents(2);
  EXPECT_THAT(events, ElementsAre("opened", "failed: No network"));
  EXPECT_TRUE(Fetch({HttpUrl("/game_info?user_id=1")}).IsNetworkError());
}

TEST_F(Net, ASocketTellsTheServersCloseCodeAndNoticesItsSilence) {
  // Silence of 2 seconds is allowed and nothing is said for 3, so only the answers to pings keep
  // the socket open.
  Open(SocketUrl(), 20, 2);
  // A quiet server still answers the pings.
  RunFor(3);
  EXPECT_THAT(events, ElementsAre("opened"));
  server.CloseConnections();
  AwaitEvents(2);
  EXPECT_THAT(events, ElementsAre("opened", "closed 1001 "));

  Open(SocketUrl(), 20, 2);
  isServing = false;
  AwaitEvents(2);
  EXPECT_THAT(events, ElementsAre("opened", "failed: The server stopped answering"));
}

TEST_F(Net, AnOutsideServerThatFreezesIsNoticed) {
  const PeerProcess relay({"relay", ReplaceAll(server.config.origin, "http://", "")});
  Open(fmt::format("ws://{}/", relay.Address()), 20, 2);
  RunFor(3);
  EXPECT_THAT(events, ElementsAre("opened"));
  // The stopped process keeps its connections, because the system holds them for it. No close
  // arrives, and silence is the one sign left.
  relay.Signal(SIGSTOP);
  AwaitEvents(2);
  EXPECT_THAT(events, ElementsAre("opened", "failed: The server stopped answering"));
}

TEST_F(Net, ASocketRefusesAnExtensionOrASubprotocolThatItDidNotOffer) {
  for (const std::string what : {"extension", "subprotocol"}) {
    const PeerProcess peer({what});
    Open(fmt::format("ws://{}/", peer.Address()));
    EXPECT_THAT(events, ElementsAre(fmt::format("failed: The server chose {} that was not offered",
                                                what == "extension" ? "an extension" : "a subprotocol")));
  }
}

TEST_F(Net, ATransferThatAnOutsideServerBreaksOffSaysWhy) {
  const std::filesystem::path folder = DataFolder::Resolve("nginx");
  WriteFile(folder / "files/some.zip", std::string(5000, 'x'));
  WriteFile(folder / "files/encoded/some.zip", "");
  // gzip puts some.zip.gz in place of the empty file, and -f lets it overwrite one that is already
  // there.
  ASSERT_EQ(std::system(fmt::format("gzip -f '{}'", (folder / "files/encoded/some.zip").string()).c_str()), 0);
  const PeerProcess nginx({"nginx", folder.string()}), breaking({"files"});
  const std::pair<HttpRequest, std::string> cases[] = {
      {{fmt::format("http://{}/missing", nginx.Address())}, "HTTP status 404"},
      {{.url = fmt::format("http://{}/some.zip", nginx.Address()), .maxBytes = 1000}, "The answer is too large"},
      {{fmt::format("http://{}/encoded/some.zip", nginx.Address())}, "in the gzip encoding, which was not asked for"},
      {{fmt::format("http://{}/cut", breaking.Address())}, "transfer closed with 99000 bytes remaining"},
      {{.url = fmt::format("http://{}/stall", breaking.Address()), .timeout = 0.5f}, "imed out"},
  };
  for (const auto& [request, reason] : cases) {
    const HttpResponse answer = Fetch(request);
    EXPECT_FALSE(answer.IsSuccess()) << request.url;
    EXPECT_THAT(answer.error, HasSubstr(reason)) << request.url;
  }
  // The same file is fetched without a limit, which shows that the limit of 1000 and not the
  // server caused the failure above.
  EXPECT_TRUE(Fetch({fmt::format("http://{}/some.zip", nginx.Address())}).IsSuccess());
}

TEST_F(Net, RequestsAndSocketsTrustTheSameCertificatesAndNameNoAddress) {
  const std::filesystem::path folder = DataFolder::Resolve("tls");
  std::filesystem::create_directories(folder);
  const PeerProcess peer({"tls", folder.string()});
  const std::string hello = fmt::format("https://{}/game_info", peer.Address());
  EXPECT_TRUE(Fetch({hello}).IsNetworkError()) << "the test's authority is not the system's";

  // OpenSSL's name for the file of trusted authorities. It is set only after the first request,
  // which must fail without it.
  setenv("SSL_CERT_FILE", (folder / "ca.pem").c_str(), 1);
  const HttpResponse answer = Fetch({hello});
  EXPECT_TRUE(answer.IsSuccess()) << answer.error;
  const std::string address = Json::Parse(answer.body).GetString("host");
  for (const std::string& url : {address, ReplaceAll(address, "127.0.0.1", "localhost")}) {
    Open(url);
    EXPECT_THAT(events, ElementsAre("opened")) << url;
    socket->Send("echo");
    AwaitEvents(2);
  }
  // One line for each connection: the refused request, the accepted one, the socket by number and
  // the socket by name. The TLS extension for server names does not allow an IP address, so only
  // the last gives one.
  EXPECT_EQ(ReadFile(folder / "names"), "none\nnone\nnone\nlocalhost\n");
}

TEST(Browser, OpensOnlyWebAddresses) {
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "ws://a.example", "http://a.example/ x", ""}) {
    EXPECT_FALSE(Browser::Open(url)) << url;
  }
  // The shell characters must reach the record as they were written, neither run nor changed.
  EXPECT_TRUE(Browser::Open("https://a.example/terms?a=$(b)"));
  EXPECT_THAT(Browser::Opened(), ElementsAre("https://a.example/terms?a=$(b)"));
}

}  // namespace
}  // namespace tovik
