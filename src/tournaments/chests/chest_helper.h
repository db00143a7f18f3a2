#pragma once

#include <string_view>

#include "player/props/prop_info.h"

namespace tovik {

/// What the chests hold.
class ChestHelper {
 public:
  /// One roll of the rewards of that source.
  static std::vector<PropInfo> GetChestReward(KvConst::PROP_FROM) {
    return {};  // TODO(tournaments)
  }
  static void CheckChestConfigVersion([[maybe_unused]] std::string_view version) {
    // TODO(tournaments)
  }
};

}  // namespace tovik
