/*
 * Turns the events of a transport's link into handler calls, and adds the ends that this side
 * decides on: time-outs, a refused address, a local close. The network's watch polls a state that
 * it shares with the socket object, so the state outlives a socket destroyed inside one of its own
 * handlers.
 */
#include "engine/net/web_socket.h"

#include "engine/core/errors.h"
#include "engine/net/network.h"
#include "engine/net/url.h"

namespace tovik {

struct WebSocket::State {
  using Kind = SocketEvent::Kind;

  /// Delivers what has happened, and returns whether more can.
  bool Poll() {
    while (!hasEnded) {
      const auto event = NextEvent();
      if (!event) break;
      if (event->kind == Kind::Opened) isOpen = true;
      // Ended before the handler runs, so that the handler already finds the socket shut, and
      // nothing it does there can bring a second end.
      if (event->kind == Kind::Closed || event->kind == Kind::Failed) End();
      Guarded("WebSocket", [&] { Deliver(*event); });
    }
    return !hasEnded;
  }

  std::optional<SocketEvent> NextEvent() {
    // Comes before the check of the link: `Close` has dropped the link, which would otherwise be
    // reported as a failure.
    if (ending) return ending;
    if (!link || !Network::IsReachable()) return SocketEvent{Kind::Failed, "No network"};
    if (auto event = link->Poll()) return event;
    // Both limits count from construction: with a lifetime of 60, a socket that opened after 3
    // seconds has 57 left.
    const double age = transport->Seconds() - start;
    if ((!isOpen && age > connectTimeout) || (lifetime && age > *lifetime))
      return SocketEvent{Kind::Failed, "Timed out"};
    return std::nullopt;
  }

  void Deliver(const SocketEvent& event) const {
    if (event.kind == Kind::Opened && handlers.opened) handlers.opened();
    if (event.kind == Kind::Message && handlers.message) handlers.message(event.text);
    if (event.kind == Kind::Closed && handlers.closed) handlers.closed(event.code, event.text);
    if (event.kind == Kind::Failed && handlers.failed) handlers.failed(event.text);
  }

  void Disconnect() {
    isOpen = false;
    link.reset();
  }

  void End() {
    Disconnect();
    hasEnded = true;
  }

  // The constructor fills the first two fields by position, and `start` reads the transport
  // declared above it, so the order matters.
  Handlers handlers;
  float connectTimeout;
  std::shared_ptr<Transport> transport = Network::GetTransport();
  double start = transport->Seconds();
  std::unique_ptr<SocketLink> link;
  std::optional<float> lifetime;
  /// An end that this side has decided on and not yet reported.
  std::optional<SocketEvent> ending;
  bool isOpen = false;
  bool hasEnded = false;
};

WebSocket::WebSocket(const std::string& url, float connectTimeout, float silence, Handlers handlers)
    : state(std::make_shared<State>(State{std::move(handlers), connectTimeout})) {
  if (const auto parsed = Url::Parse(url); !parsed || !parsed->IsSocket()) {
    state->ending = {SocketEvent::Kind::Failed, "Not a ws or wss address"};
  } else if (Network::IsReachable()) {
    state->link = state->transport->Connect(url, silence);
  }
  Network::Watch([state = state] { return state->Poll(); });
}

// The watch may still hold the state; its next poll sees `hasEnded` and returns false without
// calling a handler.
WebSocket::~WebSocket() { state->End(); }

bool WebSocket::IsOpen() const { return state->isOpen; }

void WebSocket::Send(std::string text) {
  if (state->isOpen) state->link->Send(std::move(text));
}

void WebSocket::Close() {
  state->Disconnect();
  state->ending = {SocketEvent::Kind::Closed};
}

void WebSocket::SetLifetime(std::optional<float> seconds) { state->lifetime = seconds; }

}  // namespace tovik
