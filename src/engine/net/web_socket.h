#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tovik {

/// A text WebSocket to a ws or wss address. It starts opening when made, and its handlers run in later frames. It
/// ends with one call of `closed` or of `failed`; destroying it, even inside a handler, closes it with no further call.
class WebSocket {
 public:
  struct Handlers {
    std::function<void()> opened;
    std::function<void(const std::string& text)> message;
    /// With the code and the reason that the closing side gave; 0 and nothing when this side closed.
    std::function<void(int code, const std::string& reason)> closed;
    std::function<void(const std::string& reason)> failed;
  };

  /// Fails when it has heard nothing from the server for `silence` seconds, though it asked with a ping halfway.
  WebSocket(const std::string& url, float connectTimeout, float silence, Handlers handlers);
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  ~WebSocket();

  bool IsOpen() const;
  /// Dropped unless the socket is open.
  void Send(std::string text);
  /// Stops at once; `closed` follows in a later frame unless the socket has already ended.
  void Close();
  /// Makes the socket fail, open or not, this many seconds after it was made; none lifts the limit.
  void SetLifetime(std::optional<float> seconds);

 private:
  struct State;
  std::shared_ptr<State> state;
};

}  // namespace tovik
