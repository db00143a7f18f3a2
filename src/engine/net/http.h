#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/net/transport.h"

namespace tovik {

/// HTTP GET and POST of http and https addresses only.
///
///     Http::Get({.url = url, .timeout = 10}, {this, [this](const HttpResponse& response) { … }});
class Http {
 public:
  using Done = Callback<const HttpResponse&>;

  /// Calls `done` exactly once, in a later frame. The result may be kept to follow the download.
  static std::shared_ptr<const HttpProgress> Get(const HttpRequest& request, Done done);
  /// Posts `form`, URL-encoded fields, in the same way.
  static std::shared_ptr<const HttpProgress> Post(std::string form, HttpRequest request, Done done) {
    request.form = std::move(form);
    return Get(request, std::move(done));
  }
};

}  // namespace tovik
