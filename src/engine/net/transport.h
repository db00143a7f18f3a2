#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace tovik {

/// An HTTP GET, or a POST of a form. Times are in seconds.
struct HttpRequest {
  std::string url;
  /// URL-encoded fields; when there are any, they are posted.
  std::string form;
  float connectTimeout = 10;
  float timeout = 30;
  size_t maxBytes = size_t{32} << 20;
};

struct HttpResponse {
  /// No usable answer arrived: no connection, a time-out, a refused address or certificate, a body over the limit.
  bool IsNetworkError() const { return status == 0; }
  bool IsSuccess() const { return status >= 200 && status < 300; }

  int status = 0;
  std::string body;
  /// Empty on success; otherwise what went wrong, the status included.
  std::string error;
};

struct HttpProgress {
  float Fraction() const { return total == 0 ? 0 : static_cast<float>(received) / static_cast<float>(total); }

  size_t received = 0;
  /// 0 while unknown.
  size_t total = 0;
};

/// A request under way; destroying it gives it up.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  /// The answer, once it is complete.
  virtual std::optional<HttpResponse> Poll() = 0;
  virtual HttpProgress Progress() const = 0;
};

struct SocketEvent {
  enum class Kind { Opened, Message, Closed, Failed };

  Kind kind;
  /// The message, or the reason for the end.
  std::string text;
  /// Of `Closed`: the code that the closing side gave, or 0 for none.
  int code = 0;
};

/// One WebSocket connection; destroying it closes it, after what was sent has gone out.
class SocketLink {
 public:
  /// A longer message ends the connection.
  static constexpr size_t kMaxMessageBytes = size_t{4} << 20;

  virtual ~SocketLink() = default;
  /// Only after `Opened`.
  virtual void Send(std::string text) = 0;
  /// The next event. Nothing follows `Closed` or `Failed`.
  virtual std::optional<SocketEvent> Poll() = 0;
};

/// What carries requests and sockets: the machine's network, or a stand-in for it. No operation ever waits.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual std::unique_ptr<HttpTransfer> Get(const HttpRequest& request) = 0;
  /// A link that hears nothing from its peer for `silence` seconds, though it asks with a ping halfway, fails.
  virtual std::unique_ptr<SocketLink> Connect(const std::string& url, float silence) = 0;
  /// Moves everything on; called once a frame, before anything is polled.
  virtual void Pump() = 0;
  /// As the program ends: tells the servers of the links still open that it is going away. The only call that may
  /// wait, and for a moment at most. A transport whose servers need no goodbye leaves them as they are.
  virtual void Quit() {}
  /// The time, in seconds from any start, by which time-outs on this transport are measured.
  virtual double Seconds() const = 0;
};

}  // namespace tovik
