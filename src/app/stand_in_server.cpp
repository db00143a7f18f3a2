/*
 * Runs the server inside the game's process and routes the game's network traffic to it by direct
 * calls. Start installs a transport whose transfers and links are polled: requests go out and
 * answers come back inside their Poll calls. The transport, transfers and links each own a share
 * of the server, so one still held after Stop keeps a valid object.
 */
#include "app/stand_in_server.h"

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/net/network.h"
#include "engine/net/url.h"

namespace tovik {
namespace {

using server::Server;

// Null while no server runs. Resetting it drops only this share of the ownership.
std::shared_ptr<Server> running;

class LocalTransfer final : public HttpTransfer {
 public:
  LocalTransfer(std::shared_ptr<Server> server, HttpRequest request)
      : server(std::move(server)), request(std::move(request)) {}

  std::optional<HttpResponse> Poll() override {
    // Its pages are read, never posted to.
    if (!request.form.empty()) return HttpResponse{.status = 405};
    // The first Poll asks for the page; later ones wait on the same reply, so the server handles
    // each request once.
    if (!reply) reply = server->Get(Url::Parse(request.url).value().target);
    if (!server->IsDue(*reply)) return std::nullopt;
    if (reply->body.size() > request.maxBytes) return HttpResponse{.error = "The answer is too large"};
    return HttpResponse{.status = reply->status, .body = std::move(reply->body)};
  }

  HttpProgress Progress() const override { return {}; }

 private:
  std::shared_ptr<Server> server;
  HttpRequest request;
  std::optional<server::PageReply> reply;
};

class LocalLink final : public SocketLink {
 public:
  explicit LocalLink(std::shared_ptr<Server> server) : server(std::move(server)), connection(this->server->Connect()) {}
  // Texts queued since the last upload still reach the server when the link is dropped.
  ~LocalLink() override { Upload(); }

  void Send(std::string text) override { sent.push_back(std::move(text)); }

  std::optional<SocketEvent> Poll() override {
    // Once a frame, so that a request made while a reply is handled is answered in the next.
    if (std::exchange(lastFrame, Clock::Frame()) != Clock::Frame()) Upload();
    // The first Poll reports the opening even if frames are waiting; those follow from the second
    // Poll on.
    if (!std::exchange(isOpen, true)) return SocketEvent{SocketEvent::Kind::Opened};
    auto frame = server->TakeFrame(*connection);
    if (frame && frame->size() > kMaxMessageBytes)
      return SocketEvent{SocketEvent::Kind::Failed, "The message is too large"};
    if (frame) return SocketEvent{SocketEvent::Kind::Message, std::move(*frame)};
    // Reached only when no frame is waiting, so whatever was queued before the closing is
    // delivered first.
    return connection->isClosed ? std::optional(SocketEvent{SocketEvent::Kind::Closed}) : std::nullopt;
  }

 private:
  void Upload() {
    // The queue is emptied before the loop, so a Send made during Receive joins the next upload
    // and leaves the vector being walked alone.
    for (const std::string& text : std::exchange(sent, {})) server->Receive(*connection, text);
  }

  std::shared_ptr<Server> server;
  std::shared_ptr<server::Connection> connection;
  std::vector<std::string> sent;
  int lastFrame = -1;
  bool isOpen = false;
};

class LocalTransport final : public Transport {
 public:
  explicit LocalTransport(std::shared_ptr<Server> server) : server(std::move(server)) {}

  std::unique_ptr<HttpTransfer> Get(const HttpRequest& request) override {
    return std::make_unique<LocalTransfer>(server, request);
  }
  /// The server is in this process, and never falls silent.
  std::unique_ptr<SocketLink> Connect(const std::string&, float) override {
    return std::make_unique<LocalLink>(server);
  }
  void Pump() override {}
  double Seconds() const override { return Clock::RealTime(); }

 private:
  std::shared_ptr<Server> server;
};

}  // namespace

Server& StandInServer::Start(const std::filesystem::path& stateFile) {
  // Saves the old world before the new server is built, as both may be given the same state file.
  Stop();
  running = std::make_shared<Server>(Server::Options{Assets::Root() / "configs/server", stateFile, Clock::WallMs});
  Network::SetTransport(std::make_shared<LocalTransport>(running));
  return *running;
}

void StandInServer::Stop() {
  if (!running) return;
  running->CloseConnections();
  running->world.Save();
  running.reset();
  Network::SetTransport(nullptr);
}

bool StandInServer::IsRunning() { return running != nullptr; }

Server& StandInServer::Get() {
  if (!running) throw std::logic_error("The stand-in server is not running in this process");
  return *running;
}

}  // namespace tovik
