#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

/// An http, https, ws or wss address, taken apart.
struct Url {
  /// Nothing for any other scheme, and for text that is not an address.
  static std::optional<Url> Parse(std::string_view text);

  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  bool IsSocket() const { return scheme == "ws" || scheme == "wss"; }
  bool IsSecure() const { return scheme == "https" || scheme == "wss"; }

  std::string scheme;
  /// An IPv6 address keeps its brackets.
  std::string host;
  std::string port;
  /// The path with its query.
  std::string target;
};

}  // namespace tovik
