#include <gmock/gmock.h>

#include "engine/net/browser.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/web_socket.h"
#include "tests/support/loopback_server.h"

namespace tovik {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Net : public testing::Test, protected LoopbackServer {
 protected:
  HttpResponse Fetch(const HttpRequest& request) {
    std::optional<HttpResponse> response;
    progress = Http::Get(request, {kNoOwner, [&](const HttpResponse& answer) { response = answer; }});
    EXPECT_FALSE(response);
    RunUntil([&] { return response.has_value(); });
    return response.value();
  }

  void Open(const std::string& url, float connectTimeout = 20) {
    events.clear();
    socket.emplace(url, connectTimeout,
                   WebSocket::Handlers{[this] { events.push_back("opened"); },
                                       [this](const std::string& text) { events.push_back(text); },
                                       [this] { events.push_back("closed"); },
                                       [this](const std::string& reason) { events.push_back("failed: " + reason); }});
    AwaitEvents(1);
  }

  void AwaitEvents(size_t count) {
    ASSERT_TRUE(RunUntil([&] { return events.size() >= count; }));
  }

  std::shared_ptr<const HttpProgress> progress;
  std::optional<WebSocket> socket;
  std::vector<std::string> events;
};

TEST_F(Net, HttpTellsAStatusFromANetworkError) {
  const std::string bytes(3'000'000, '\0');
  const std::string url = server.config.SetDownload("big.zip", bytes);
  EXPECT_TRUE(Fetch({url}).body == bytes);
  EXPECT_EQ(progress->Fraction(), 1);

  const HttpResponse missing = Fetch({HttpUrl("/files/missing")});
  EXPECT_EQ(missing.status, 404);
  EXPECT_NE(missing.error, "");

  for (const HttpRequest& request : {HttpRequest{.url = url, .maxBytes = 1000}, HttpRequest{"file:///etc/passwd"},
                                     HttpRequest{"ftp://127.0.0.1/"}, HttpRequest{""}}) {
    EXPECT_TRUE(Fetch(request).IsNetworkError()) << request.url;
  }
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
  Network::SetReachable(false);
  AwaitEvents(2);
  EXPECT_THAT(events, ElementsAre("opened", "failed: No network"));
  EXPECT_TRUE(Fetch({HttpUrl("/game_info?user_id=1")}).IsNetworkError());
}

TEST(Browser, OpensOnlyWebAddresses) {
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "ws://a.example", "http://a.example/ x", ""}) {
    EXPECT_FALSE(Browser::Open(url)) << url;
  }
  EXPECT_TRUE(Browser::Open("https://a.example/terms?a=$(b)"));
  EXPECT_THAT(Browser::Opened(), ElementsAre("https://a.example/terms?a=$(b)"));
}

}  // namespace
}  // namespace tovik
