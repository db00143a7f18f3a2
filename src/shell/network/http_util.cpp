/*
 * Both verbs build a request for the same coroutine, which sends it, waits until the answer has
 * arrived and then calls one of the two callbacks, provided the caller gave that one.
 */
#include "shell/network/http_util.h"

#include <memory>
#include <optional>

#include "engine/net/http.h"

namespace tovik {

Routine HttpUtil::HttpGet(std::string url, Success success, Failure failure) {
  return Send({.url = std::move(url)}, std::move(success), std::move(failure));
}

Routine HttpUtil::HttpPost(std::string form, std::string url, Success success, Failure failure) {
  return Send({.url = std::move(url), .form = std::move(form)}, std::move(success), std::move(failure));
}

Routine HttpUtil::Send(HttpRequest request, Success success, Failure failure) {
  // Shared between the network callback and the waiting coroutine, so the callback has a valid
  // place to write to even if the routine has been dropped meanwhile.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  Http::Get(request, {kNoOwner, [answer](const HttpResponse& response) { *answer = response; }});
  co_await Wait::Until([answer] { return answer->has_value(); });
  const HttpResponse& response = **answer;
  if (!response.IsSuccess()) {
    if (failure) failure(response.error);
  } else if (success) {
    success(Json::TryParse(response.body));
  }
}

}  // namespace tovik
