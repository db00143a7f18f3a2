// The only file of the server that includes the socket library, which is slow to compile.

#include "server/core/listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/core/server.h"

namespace tovik::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using beast::error_code;
using Tcp = asio::ip::tcp;

constexpr size_t kMaxRequestBytes = size_t{4} << 20;
// Bounds one Pump, so that clients who keep sending cannot stop it from reaching the flush.
constexpr int kMaxStepsPerPump = 1024;

/// One accepted connection: a single page request, or a WebSocket.
class Peer : public std::enable_shared_from_this<Peer> {
 public:
  Peer(Server& server, Tcp::socket socket) : server(server), stream(std::move(socket)) {
    error_code ignored;
    static_cast<void>(stream.next_layer().set_option(Tcp::no_delay(true), ignored));
    // A longer WebSocket message fails its read, which ends the peer.
    stream.read_message_max(kMaxRequestBytes);
  }

  void Start() { http::async_read(stream.next_layer(), incoming, request, Then(&Peer::OnRequest)); }

  bool HasEnded() const { return !stream.next_layer().is_open(); }

  /// Starts sending the next thing that is due.
  void Flush() {
    // The stream allows one write at a time. After a page or a close, isWriting stays true, so
    // neither is started twice.
    if (isWriting || HasEnded()) return;
    if (page && server.IsDue(*page)) {
      response = {static_cast<http::status>(page->status), request.version(), std::move(page->body)};
      response.keep_alive(false);
      response.prepare_payload();
      isWriting = true;
      http::async_write(stream.next_layer(), response, Then(&Peer::End));
    } else if (auto frame = connection ? server.TakeFrame(*connection) : std::nullopt) {
      outgoing = std::move(*frame);
      isWriting = true;
      stream.async_write(asio::buffer(outgoing), Then(&Peer::OnWritten));
    } else if (connection && connection->isClosed) {
      isWriting = true;
      stream.async_close(beast::websocket::close_code::going_away, Then(&Peer::End));
    }
  }

 private:
  /// A completion handler that ends the connection on an error, and otherwise goes on with a step.
  struct Continuation {
    // Accepting and closing complete with an error code alone, reading and writing with a byte
    // count as well; the default lets one type serve all four.
    void operator()(error_code error, size_t = 0) const { std::invoke(error ? &Peer::End : step, *peer); }

    // Keeps the peer alive while its operation is pending, even after Pump has dropped it from the
    // list.
    std::shared_ptr<Peer> peer;
    void (Peer::*step)();
  };

  Continuation Then(void (Peer::*step)()) { return {shared_from_this(), step}; }

  void OnRequest() {
    if (beast::websocket::is_upgrade(request)) return stream.async_accept(request, Then(&Peer::OnUpgraded));
    // The reply is stored, not sent: Flush sends it once it is due.
    page = request.method() == http::verb::get ? server.Get(std::string(request.target())) : PageReply{.status = 405};
  }

  void OnUpgraded() {
    connection = server.Connect();
    ReadNext();
  }

  void ReadNext() {
    // async_read appends, so without this each message would begin with the ones before it.
    incoming.clear();
    stream.async_read(incoming, Then(&Peer::OnRead));
  }

  void OnRead() {
    // A failed write may have ended the peer while this read was already complete; connection
    // would then be null.
    if (HasEnded()) return;
    server.Receive(*connection, beast::buffers_to_string(incoming.data()));
    ReadNext();
  }

  void OnWritten() {
    isWriting = false;
    Flush();
  }

  void End() {
    error_code ignored;
    static_cast<void>(stream.next_layer().close(ignored));
    // The server holds this connection weakly, so letting go is what makes the player count as
    // gone.
    connection.reset();
  }

  Server& server;
  beast::websocket::stream<Tcp::socket, false> stream;
  beast::flat_buffer incoming;
  http::request<http::empty_body> request;
  http::response<http::string_body> response;
  std::optional<PageReply> page;
  std::shared_ptr<Connection> connection;
  // The socket library refers to these bytes without copying them, so they must stay unchanged
  // until OnWritten.
  std::string outgoing;
  bool isWriting = false;
};

}  // namespace

struct Listener::State {
  State(Server& server, int port)
      : server(server), acceptor(io, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}) {}

  void Accept() {
    acceptor.async_accept([this](error_code error, Tcp::socket socket) {
      if (!error) peers.emplace_back(std::make_shared<Peer>(server, std::move(socket)))->Start();
      // Accepts again after an error too. The pending accept also keeps io from running out of
      // work and stopping.
      Accept();
    });
  }

  Server& server;
  // Declared before the acceptor and the peers, so that it is destroyed after the sockets that use
  // it.
  asio::io_context io;
  Tcp::acceptor acceptor;
  std::vector<std::shared_ptr<Peer>> peers;
};

Listener::Listener(Server& server, int port) {
  try {
    state = std::make_unique<State>(server, port);
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
  }
  // Asks the acceptor, since port 0 leaves the choice to the system.
  server.config.origin = fmt::format("http://127.0.0.1:{}", state->acceptor.local_endpoint().port());
  state->Accept();
}

// Defined here because the unique_ptr can delete State only where that type is complete.
Listener::~Listener() = default;

// Waits for at most one handler, then runs those that are ready. Nothing in io wakes for a due
// time, so a delayed frame or page leaves on a Pump after it falls due.
void Listener::Pump(std::chrono::milliseconds patience) {
  state->io.run_one_for(patience);
  for (int step = 0; step < kMaxStepsPerPump && state->io.poll_one() > 0;) ++step;
  std::erase_if(state->peers, [](const auto& peer) { return peer->HasEnded(); });
  for (const auto& peer : state->peers) peer->Flush();
}

}  // namespace tovik::server
