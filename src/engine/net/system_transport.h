#pragma once

#include "engine/net/transport.h"

namespace tovik {

/// The HTTP half of the machine's network.
class HttpClient {
 public:
  HttpClient();
  std::unique_ptr<HttpTransfer> Get(const HttpRequest& request);
  void Pump();

 private:
  std::shared_ptr<void> multi;
};

/// The WebSocket half of the machine's network.
class SocketClient {
 public:
  SocketClient();
  std::unique_ptr<SocketLink> Connect(const std::string& url);
  void Pump();

  struct Context;

 private:
  std::shared_ptr<Context> context;
};

/// The machine's real network. Certificates are verified, and names are looked up off the main thread.
class SystemTransport final : public Transport {
 public:
  std::unique_ptr<HttpTransfer> Get(const HttpRequest& request) override { return http.Get(request); }
  std::unique_ptr<SocketLink> Connect(const std::string& url) override { return sockets.Connect(url); }
  void Pump() override;
  double Seconds() const override;

 private:
  HttpClient http;
  SocketClient sockets;
};

}  // namespace tovik
