#pragma once

#include <string>
#include <string_view>

namespace tovik {

/// Addresses, keys and passwords. The first of these that names a key gives its value: `Set`, the environment variable
/// TOVIK_ + the key in capitals, settings.json in the data folder, the shipped configs/settings.json.
/// Some values are secrets: never log one.
class Settings {
 public:
  /// The empty text for a key that nothing names.
  static std::string Get(std::string_view key);
  /// For the command line and for tests; lasts for this run.
  static void Set(std::string_view key, std::string_view value);
};

}  // namespace tovik
