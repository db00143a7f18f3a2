/*
 * Splits an address with libcurl and accepts it only with a host and a web or socket scheme,
 * filling in the port that the scheme implies.
 */
#include "engine/net/url.h"

#include "engine/net/curl_library.h"

namespace tovik {

std::optional<Url> Url::Parse(std::string_view text) {
  const CurlLibrary& curl = CurlLibrary::Get();
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl.NewUrl(), curl.UrlCleanup);
  // The unsigned type matters: as a negative signed char, a UTF-8 byte would count as below a
  // space and be refused.
  const bool isPlain = std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
  if (!isPlain || curl.UrlSet(parsed.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME)) {
    return std::nullopt;
  }
  const auto part = [&](CURLUPart which) {
    char* value = nullptr;
    const std::string copy = curl.UrlGet(parsed.get(), which, &value, 0) ? "" : value;
    curl.Free(value);
    return copy;
  };
  Url url{part(CURLUPART_SCHEME), part(CURLUPART_HOST), part(CURLUPART_PORT), part(CURLUPART_PATH)};
  if (url.host.empty() || !(url.IsWeb() || url.IsSocket())) return std::nullopt;
  if (url.port.empty()) url.port = url.IsSecure() ? "443" : "80";
  if (const std::string query = part(CURLUPART_QUERY); !query.empty()) url.target += "?" + query;
  return url;
}

}  // namespace tovik
