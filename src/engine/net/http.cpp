/*
 * Runs a request as a `Download` that a network watcher polls once a frame until there is a
 * response for `done`. A refused address or a missing network is reported by the same polling, so
 * these errors also come in a later frame.
 */
#include "engine/net/http.h"

#include "engine/net/network.h"
#include "engine/net/url.h"

namespace tovik {
namespace {

class Download {
 public:
  // Reads the clock of `transport`, which must stay declared before `deadline` to be set by now.
  explicit Download(const HttpRequest& request) : deadline(transport->Seconds() + request.timeout) {
    const auto url = Url::Parse(request.url);
    isAllowed = url && url->IsWeb();
    if (isAllowed && Network::IsReachable()) transfer = transport->Get(request);
  }

  std::optional<HttpResponse> Poll() {
    if (!isAllowed) return HttpResponse{.error = "Not an http or https address"};
    if (!transfer || !Network::IsReachable()) return HttpResponse{.error = "No network"};
    *progress = transfer->Progress();
    auto response = transfer->Poll();
    // Checked after the poll, so an answer that is ready in the frame that passes the deadline
    // still counts.
    if (!response && transport->Seconds() > deadline) return HttpResponse{.error = "Timed out"};
    if (response && !response->IsSuccess() && response->error.empty()) {
      response->error = fmt::format("HTTP status {}", response->status);
    }
    if (response && response->IsSuccess()) progress->total = progress->received = response->body.size();
    return response;
  }

  const std::shared_ptr<HttpProgress> progress = std::make_shared<HttpProgress>();

 private:
  std::shared_ptr<Transport> transport = Network::GetTransport();
  std::unique_ptr<HttpTransfer> transfer;
  double deadline;
  bool isAllowed;
};

}  // namespace

std::shared_ptr<const HttpProgress> Http::Get(const HttpRequest& request, Done done) {
  const auto download = std::make_shared<Download>(request);
  Network::Watch([download, done = std::move(done)] {
    const auto response = download->Poll();
    if (response) done(*response);
    // False drops the watcher, and with it the last use of the download here.
    return !response;
  });
  return download->progress;
}

}  // namespace tovik
