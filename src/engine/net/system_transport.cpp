/*
 * Carries HTTP requests over libcurl's multi interface and pumps the sockets beside them.
 * `HttpClient::Get` adds a `CurlTransfer` to one shared multi handle; `Pump` advances all of them
 * without waiting and hands each finished one its result through `Finish`, which `Poll` then turns
 * into a response. Curl holds the address of each transfer, so it must not move before its
 * destructor takes it out.
 */
#include "engine/net/system_transport.h"

#include <openssl/x509.h>

#include <chrono>

#include "engine/core/strings.h"
#include "engine/net/curl_library.h"

namespace tovik {
namespace {

constexpr long kMaxRedirects = 5;

// Never 0, which curl reads as its default or as no limit: 0.0004 seconds rounds to 0 and becomes
// 1.
long Milliseconds(float seconds) { return std::max(1L, std::lround(seconds * 1000)); }

class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(std::shared_ptr<void> multi, const HttpRequest& request)
      : multi(std::move(multi)), maxBytes(request.maxBytes) {
    curl.EasySetOption(easy, CURLOPT_URL, request.url.c_str());
    // Setting the fields makes the request a POST, and curl keeps its own copy of them; without a
    // form it stays a GET.
    if (!request.form.empty()) curl.EasySetOption(easy, CURLOPT_COPYPOSTFIELDS, request.form.c_str());
    curl.EasySetOption(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected down to http.
    curl.EasySetOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    curl.EasySetOption(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.EasySetOption(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl.EasySetOption(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    const TrustedCertificates trusted = TrustedCertificates::Find();
    curl.EasySetOption(easy, CURLOPT_CAINFO, trusted.file.empty() ? nullptr : trusted.file.c_str());
    curl.EasySetOption(easy, CURLOPT_CAPATH, trusted.folder.empty() ? nullptr : trusted.folder.c_str());
    curl.EasySetOption(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeout));
    curl.EasySetOption(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeout));
    // Otherwise giving up a request waits for its name look-up to end.
    curl.EasySetOption(easy, CURLOPT_QUICK_EXIT, 1L);
    curl.EasySetOption(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Append);
    curl.EasySetOption(easy, CURLOPT_WRITEDATA, this);
    curl.EasySetOption(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::Hear);
    curl.EasySetOption(easy, CURLOPT_HEADERDATA, this);
    curl.EasySetOption(easy, CURLOPT_ERRORBUFFER, detail.data());
    // Lets `HttpClient::Pump` find this object from the easy handle alone.
    curl.EasySetOption(easy, CURLOPT_PRIVATE, this);
    // The parameter `multi` has been moved from, so this must be the member.
    curl.MultiAdd(this->multi.get(), easy);
  }

  ~CurlTransfer() override {
    // Curl wants the handle out of the multi before it is cleaned up.
    curl.MultiRemove(multi.get(), easy);
    curl.EasyCleanup(easy);
  }

  void Finish(CURLcode code) { outcome = code; }

  std::optional<HttpResponse> Poll() override {
    if (!outcome) return std::nullopt;
    // Comes before the outcome, where curl would say only that a callback broke the transfer off.
    if (!refusal.empty()) return HttpResponse{.error = refusal};
    // The library's own words say the most, such as which certificate check failed, and name the address.
    if (*outcome != CURLE_OK) return HttpResponse{.error = detail[0] ? detail.data() : curl.EasyError(*outcome)};
    long status = 0;
    curl.EasyInfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Moves the body out, so the response can be taken once, and `Progress` must be read before
    // it.
    return HttpResponse{.status = static_cast<int>(status), .body = std::move(body)};
  }

  HttpProgress Progress() const override {
    curl_off_t total = 0;
    curl.EasyInfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Curl gives -1 for a length it does not know, which becomes 0 here.
    return {body.size(), static_cast<size_t>(std::max<curl_off_t>(total, 0))};
  }

 private:
  static size_t Append(char* bytes, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // The body never exceeds `maxBytes`, so the subtraction cannot wrap. With a limit of 100 and
    // 90 held, 10 more bytes fit and 11 are refused; returning fewer than `size` makes curl abort.
    if (size > self.maxBytes - self.body.size()) {
      self.refusal = "The answer is too large";
      return 0;
    }
    self.body.append(bytes, size);
    return size;
  }

  /// Nothing asks for a content encoding, so the body of an answer in one would be taken for what it encodes.
  static size_t Hear(char* bytes, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // Curl passes one whole header line at a time, and header names may come in any case.
    const std::string line = ToLower(std::string_view(bytes, size));
    constexpr std::string_view kEncoding = "content-encoding:";
    if (!line.starts_with(kEncoding)) return size;
    const std::string_view encoding = Trim(std::string_view(line).substr(kEncoding.size()));
    if (encoding.empty() || encoding == "identity") return size;
    self.refusal = fmt::format("The answer came in the {} encoding, which was not asked for", encoding);
    return 0;
  }

  // Must stay declared before `easy`, whose initializer calls through it.
  const CurlLibrary& curl = CurlLibrary::Get();
  std::shared_ptr<void> multi;
  CURL* easy = curl.EasyInit();
  size_t maxBytes;
  std::string body;
  /// Why this side gave the transfer up.
  std::string refusal;
  // Starts zeroed, so an empty text tells `Poll` that curl wrote no detail.
  std::array<char, CURL_ERROR_SIZE> detail{};
  // Empty while the transfer runs.
  std::optional<CURLcode> outcome;
};

/// `fallback` unless `variable` names another.
std::string ExistingPath(const char* variable, const char* fallback) {
  const char* named = std::getenv(variable);
  const std::string path = named && *named ? named : fallback;
  std::error_code ignored;
  // A named path that does not exist gives an empty string, not the fallback.
  return std::filesystem::exists(path, ignored) ? path : "";
}

}  // namespace

TrustedCertificates TrustedCertificates::Find() {
  return {ExistingPath(X509_get_default_cert_file_env(), X509_get_default_cert_file()),
          ExistingPath(X509_get_default_cert_dir_env(), X509_get_default_cert_dir())};
}

HttpClient::HttpClient() = default;

std::unique_ptr<HttpTransfer> HttpClient::Get(const HttpRequest& request) {
  if (!multi) {
    const CurlLibrary& curl = CurlLibrary::Get();
    // Each transfer shares the handle, so the cleanup waits for the last of them, even if this
    // client goes first.
    multi.reset(curl.MultiInit(), curl.MultiCleanup);
  }
  return std::make_unique<CurlTransfer>(multi, request);
}

void HttpClient::Pump() {
  // Nothing was asked yet, and the library may not even be open.
  if (!multi) return;
  const CurlLibrary& curl = CurlLibrary::Get();
  int count = 0;
  curl.MultiPerform(multi.get(), &count);
  while (const CURLMsg* message = curl.MultiInfoRead(multi.get(), &count)) {
    void* transfer = nullptr;
    curl.EasyInfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // `Finish` only stores the code, since removing the handle here would invalidate the message.
    static_cast<CurlTransfer*>(transfer)->Finish(message->data.result);
  }
}

void SystemTransport::Pump() {
  http.Pump();
  sockets.Pump();
}

double SystemTransport::Seconds() const {
  // A steady clock, so changing the system time moves no deadline.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace tovik
