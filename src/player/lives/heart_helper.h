#pragma once

#include <cstdint>

namespace tovik {

/// Lives: one comes back each period, up to `KvConst::HeartData::MaxHeart`. Times are milliseconds of the device's
/// clock. Every change is saved.
class HeartHelper {
 public:
  /// As of the last `ReCalculate`.
  static int GetHeart();
  static int64_t RecoveryHeartTime();
  static bool IsInfiniteStrength() { return InfiniteMillisLeft() > 0; }
  static int64_t InfiniteMillisLeft();
  /// When unlimited lives end, else when the next life comes; -1 when the lives are full.
  static int64_t GetNextRecoverTimeStamp();
  /// How long until the next life comes; -1 when the lives are full.
  static int64_t GetNextRecoverTime();

  /// The period as last worked out by `RecoveryHeartTime`; -1 before.
  static inline int64_t recoveryHeartTime = -1;

  /// Credits the lives that have come back.
  static void ReCalculate();
  static void GainAHeart() { ReCalculate(); }
  /// Free during unlimited lives. The caller sees to it that there is one to spend. Says whether a life was taken.
  static bool ReduceHeart();
  /// False when the lives are full.
  static bool AddOneHeart();
  static void AddFullHeart();
  /// Fills the lives and makes them unlimited for so much longer.
  static void AddFullHeart(int64_t timeOfDuration);
};

}  // namespace tovik
