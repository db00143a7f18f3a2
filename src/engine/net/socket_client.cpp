// The only file of the game that includes the WebSocket library, which is slow to compile.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/net/system_transport.h"
#include "engine/net/url.h"

namespace tovik {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using beast::error_code;

/// What the client can ask of each of its connections, whatever it runs on.
class Leaving {
 public:
  virtual ~Leaving() = default;
  /// Says goodbye with `code`, once what was sent has gone out, and ends a little later whatever the server does.
  virtual void Leave(beast::websocket::close_code code) = 0;
};

struct SocketClient::Context {
  /// Made on first use, since reading the trusted certificates takes a while.
  asio::ssl::context& Tls() {
    if (!tls) {
      tls.emplace(asio::ssl::context::tls_client);
      const TrustedCertificates trusted = TrustedCertificates::Find();
      error_code ignored;
      if (!trusted.file.empty()) static_cast<void>(tls->load_verify_file(trusted.file, ignored));
      if (!trusted.folder.empty()) static_cast<void>(tls->add_verify_path(trusted.folder, ignored));
      tls->set_verify_mode(asio::ssl::verify_peer);
    }
    return *tls;
  }

  std::optional<asio::ssl::context> tls;
  asio::io_context io;
  /// Each connection made, until it has ended.
  std::vector<std::weak_ptr<Leaving>> connections;
};

namespace {

/// Bounds the work of one frame, however fast a peer sends.
constexpr int kMaxStepsPerPump = 256;
constexpr std::chrono::seconds kClosingTime{2};
/// How often a quiet connection is looked at, as a part of the silence that ends it.
constexpr int kLooksPerSilence = 4;

/// A connection from look-up to close. Its pending operations keep it alive after its link is gone.
template <class Layer>
class Connection final : public Leaving, public std::enable_shared_from_this<Connection<Layer>> {
 public:
  template <class... Tls>
  Connection(Url url, float silence, asio::io_context& io, Tls&... tls)
      : url(std::move(url)),
        silence(std::chrono::milliseconds(std::lround(silence * 1000))),
        resolver(io),
        closing(io),
        quiet(io),
        stream(io, tls...) {
    stream.read_message_max(SocketLink::kMaxMessageBytes);
    stream.control_callback([this](beast::websocket::frame_type, beast::string_view) { Heard(); });
  }

  void Start() { resolver.async_resolve(BareHost(), url.port, Then(&Connection::OnResolved)); }

  void Send(std::string text) {
    outgoing.push_back(std::move(text));
    if (outgoing.size() == 1) WriteNext();
  }

  void Leave(beast::websocket::close_code code) override {
    if (std::exchange(isLeft, true)) return;
    goodbye = code;
    if (hasEnded || !stream.is_open()) return End(SocketEvent::Kind::Closed, "");
    closing.expires_after(kClosingTime);
    closing.async_wait(Then(&Connection::OnClosed));
    if (outgoing.empty()) WriteNext();
  }

  std::deque<SocketEvent> events;

 private:
  std::string BareHost() const {
    return url.host.starts_with('[') ? url.host.substr(1, url.host.size() - 2) : url.host;
  }

  /// A completion handler that ends the connection on an error, and otherwise goes on with `step`.
  template <class... Results>
  auto Then(void (Connection::*step)(Results...)) {
    return [self = this->shared_from_this(), step](error_code error, Results... results) {
      if (self->hasEnded) return;
      if (!error) return std::invoke(step, *self, results...);
      if (error == beast::websocket::error::closed) {
        const beast::websocket::close_reason& reason = self->stream.reason();
        return self->End(SocketEvent::Kind::Closed, std::string(reason.reason.data(), reason.reason.size()),
                         reason.code);
      }
      self->End(SocketEvent::Kind::Failed, error.message());
    };
  }

  void OnResolved(const Tcp::resolver::results_type& places) {
    asio::async_connect(beast::get_lowest_layer(stream), places, Then(&Connection::OnConnected));
  }

  void OnConnected(const Tcp::endpoint&) {
    error_code ignored;
    beast::get_lowest_layer(stream).set_option(Tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Layer, Tcp::socket>) {
      Upgrade();
    } else {
      Layer& tls = stream.next_layer();
      // A name is sent to say which site is wanted, but never an address.
      error_code notAnAddress;
      asio::ip::make_address(BareHost(), notAnAddress);
      if (notAnAddress) SSL_set_tlsext_host_name(tls.native_handle(), BareHost().c_str());
      tls.set_verify_callback(asio::ssl::host_name_verification(BareHost()));
      tls.async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
    }
  }

  void Upgrade() {
    stream.async_handshake(upgrade, url.host + ":" + url.port, url.target, Then(&Connection::OnOpened));
  }

  void OnOpened() {
    // No extension was offered, so a server that chose one speaks what this side cannot read.
    if (upgrade.count(beast::http::field::sec_websocket_extensions) > 0)
      return End(SocketEvent::Kind::Failed, "The server chose an extension that was not offered");
    // Nor was a subprotocol.
    if (upgrade.count(beast::http::field::sec_websocket_protocol) > 0)
      return End(SocketEvent::Kind::Failed, "The server chose a subprotocol that was not offered");
    events.push_back({SocketEvent::Kind::Opened});
    Heard();
    WatchSilence();
    stream.async_read(incoming, Then(&Connection::OnRead));
  }

  void Heard() { lastHeard = std::chrono::steady_clock::now(); }

  /// A server that has stopped answering, while the system keeps its connection open, answers no ping either.
  void WatchSilence() {
    quiet.expires_after(silence / kLooksPerSilence);
    quiet.async_wait(Then(&Connection::OnQuiet));
  }

  void OnQuiet() {
    // While this side was held up, nothing could be read: that time is not the server's silence.
    if (std::chrono::steady_clock::now() - quiet.expiry() > silence / kLooksPerSilence) Heard();
    const auto heardAgo = std::chrono::steady_clock::now() - lastHeard;
    if (heardAgo >= silence) return End(SocketEvent::Kind::Failed, "The server stopped answering");
    if (heardAgo >= silence / 2 && !isPinging && !isLeft) {
      isPinging = true;
      stream.async_ping({}, [self = this->shared_from_this()](error_code) { self->isPinging = false; });
    }
    WatchSilence();
  }

  void OnRead(size_t size) {
    Heard();
    // Some servers send their replies, which are text, as binary frames.
    if (!isLeft) events.push_back({SocketEvent::Kind::Message, beast::buffers_to_string(incoming.data())});
    incoming.consume(size);
    stream.async_read(incoming, Then(&Connection::OnRead));
  }

  void WriteNext() {
    if (!outgoing.empty()) {
      stream.async_write(asio::buffer(outgoing.front()), Then(&Connection::OnWritten));
    } else if (isLeft) {
      stream.async_close(goodbye, Then(&Connection::OnClosed));
    }
  }

  void OnWritten(size_t) {
    outgoing.pop_front();
    WriteNext();
  }

  void OnClosed() { End(SocketEvent::Kind::Closed, ""); }

  void End(SocketEvent::Kind kind, std::string reason, int code = 0) {
    hasEnded = true;
    events.push_back({kind, std::move(reason), code});
    error_code ignored;
    resolver.cancel();
    closing.cancel();
    quiet.cancel();
    beast::get_lowest_layer(stream).close(ignored);
  }

  Url url;
  std::chrono::steady_clock::duration silence;
  std::chrono::steady_clock::time_point lastHeard;
  Tcp::resolver resolver;
  asio::steady_timer closing, quiet;
  beast::websocket::stream<Layer, false> stream;
  beast::websocket::response_type upgrade;
  beast::flat_buffer incoming;
  std::deque<std::string> outgoing;
  beast::websocket::close_code goodbye = beast::websocket::close_code::normal;
  bool isLeft = false;
  bool isPinging = false;
  bool hasEnded = false;
};

template <class Layer>
class Link final : public SocketLink {
 public:
  template <class... Tls>
  Link(const std::shared_ptr<SocketClient::Context>& context, const Url& url, float silence, Tls&... tls)
      : context(context), connection(std::make_shared<Connection<Layer>>(url, silence, context->io, tls...)) {
    connection->Start();
    std::erase_if(context->connections, [](const auto& other) { return other.expired(); });
    context->connections.push_back(connection);
  }
  // A failure to leave ends the program, as a throwing destructor does.
  ~Link() override { connection->Leave(beast::websocket::close_code::normal); }  // NOLINT(bugprone-exception-escape)

  void Send(std::string text) override { connection->Send(std::move(text)); }

  std::optional<SocketEvent> Poll() override {
    if (connection->events.empty()) return std::nullopt;
    SocketEvent event = std::move(connection->events.front());
    connection->events.pop_front();
    return event;
  }

 private:
  std::shared_ptr<SocketClient::Context> context;
  std::shared_ptr<Connection<Layer>> connection;
};

}  // namespace

SocketClient::SocketClient() : context(std::make_shared<Context>()) {}

std::unique_ptr<SocketLink> SocketClient::Connect(const std::string& url, float silence) {
  const Url parsed = Url::Parse(url).value();
  if (parsed.IsSecure()) {
    return std::make_unique<Link<asio::ssl::stream<Tcp::socket>>>(context, parsed, silence, context->Tls());
  }
  return std::make_unique<Link<Tcp::socket>>(context, parsed, silence);
}

void SocketClient::Quit() {
  for (const std::weak_ptr<Leaving>& connection : std::exchange(context->connections, {})) {
    if (const auto open = connection.lock()) open->Leave(beast::websocket::close_code::going_away);
  }
  // Each connection ends by the time it gives the server to answer, and the work ends with the last of them.
  context->io.restart();
  context->io.run_for(kClosingTime * 2);
}

void SocketClient::Pump() {
  context->io.restart();
  for (int step = 0; step < kMaxStepsPerPump && context->io.poll_one() > 0;) ++step;
}

}  // namespace tovik
