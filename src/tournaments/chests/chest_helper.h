#pragma once

#include <string_view>

namespace tovik {

/// What the chests hold.
class ChestHelper {
 public:
  static void CheckChestConfigVersion([[maybe_unused]] std::string_view version) {
    // TODO(tournaments)
  }
};

}  // namespace tovik
