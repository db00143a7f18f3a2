#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "engine/net/transport.h"
#include "engine/scene/routine.h"

namespace tovik {

/// Requests whose answer is a JSON object, as routines for a component to start. Each sends one request; on an HTTP or
/// network error it calls `failure` with the reason, otherwise `success` with the answer (none when the body is not
/// JSON). The hello of the login goes through `Http` itself.
class HttpUtil {
 public:
  using Success = std::function<void(const Json&)>;
  using Failure = std::function<void(const std::string&)>;

  static Routine HttpGet(std::string url, Success success, Failure failure);
  /// `form` holds URL-encoded fields.
  static Routine HttpPost(std::string form, std::string url, Success success, Failure failure);

 private:
  static Routine Send(HttpRequest request, Success success, Failure failure);
};

/// Where the requests stand, beside the client identity.
namespace sdkMediaInterface {
using tovik::HttpUtil;
}

}  // namespace tovik
