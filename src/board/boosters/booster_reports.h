#pragma once

#include <string_view>

#include "board/core/slot.h"

namespace tovik {

/// What the rest of the game hears about boosters.
struct BoosterReports {
  /// For the analytics: `code` is a booster's type bit or a pair's number; `how` is "use" or "mix".
  static void Triggered(const Slot& cell, int code, std::string_view how);
  static void Generated(const Slot& cell, int boosterBit);
  /// For the refill's colour bias.
  static void Used(Const::PropType use);
  /// Counts one for the daily challenge if `type` is today's task.
  static void CountForChallenge(int type, const Slot& cell);
  /// The same for a booster that has appeared in `cell`.
  static void CountMadeForChallenge(int boosterBit, const Slot& cell) { CountForChallenge(boosterBit >> 12, cell); }
};

}  // namespace tovik
