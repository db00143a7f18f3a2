#pragma once

#include "engine/net/transport.h"

namespace tovik {

/// The certificates that requests and sockets alike trust: the files that SSL_CERT_FILE and SSL_CERT_DIR name, each
/// in place of the system's own. Either may be missing.
struct TrustedCertificates {
  static TrustedCertificates Find();

  std::string file, folder;
};

/// The HTTP half of the machine's network.
class HttpClient {
 public:
  HttpClient();
  std::unique_ptr<HttpTransfer> Get(const HttpRequest& request);
  void Pump();

 private:
  /// Made with the first request.
  std::shared_ptr<void> multi;
};

/// The WebSocket half of the machine's network.
class SocketClient {
 public:
  SocketClient();
  std::unique_ptr<SocketLink> Connect(const std::string& url, float silence);
  void Pump();
  /// Says to every server still connected that this side is going away, and waits a moment for them to hear it.
  void Quit();

  struct Context;

 private:
  std::shared_ptr<Context> context;
};

/// The machine's real network. Certificates are verified, and names are looked up off the main thread.
class SystemTransport final : public Transport {
 public:
  std::unique_ptr<HttpTransfer> Get(const HttpRequest& request) override { return http.Get(request); }
  std::unique_ptr<SocketLink> Connect(const std::string& url, float silence) override {
    return sockets.Connect(url, silence);
  }
  void Pump() override;
  void Quit() override { sockets.Quit(); }
  double Seconds() const override;

 private:
  HttpClient http;
  SocketClient sockets;
};

}  // namespace tovik
