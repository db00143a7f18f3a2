#pragma once

#include <optional>
#include <string>

#include "player/running/callback_data.h"

namespace tovik {

/// The coins that an advertisement of the placement "MainDailyGift" pays.
struct DailyCoins {
  static int Amount();
  /// "+25".
  static std::string Label();
  /// Grants them and shows them. The `Fail` of `wayBack` follows; without one the coins fly to the hall's counter.
  static void Pay(const std::optional<CallbackData>& wayBack = {});
};

}  // namespace tovik
