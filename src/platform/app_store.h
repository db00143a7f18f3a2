#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

namespace tovik {

/// The app store's stand-in. No money moves: a confirmed purchase is reported to the stand-in server as paid, since the
/// game grants only what the server lists. With any other server the purchase fails.
class AppStore {
 public:
  static void SetServerAddress(std::function<std::string()> address);
  /// It has no prices of its own and says so, which leaves the game's built-in ones.
  static void ListProducts();
  /// Takes the "charge" command.
  static void Charge(const Json& command);
};

}  // namespace tovik
