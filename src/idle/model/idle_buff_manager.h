#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/facade/singleton.h"

namespace tovik {

enum class BuffType { SpeedUp = 1, BenifitUp = 2 };

/// A timed multiplier. It runs by the wall clock from the moment it was last set.
struct IdleBuff {
  /// Starts it anew, silently.
  void Set(float value, int seconds);
  /// A stronger grant replaces it, an equal one lengthens it, and a weaker one is ignored; the first two are announced.
  void Update(float value, int seconds);
  /// Ends it, with its notice, once its time is used up.
  void UpdateTime();
  void Announce() const;

  BuffType Type = BuffType::SpeedUp;
  float Value = 1;
  /// All the time granted since the last `Set`, and when that was, in milliseconds.
  int64_t duration = 0, createtimestamp = 0;
  int64_t remainTime = 0;
  bool expired = true;
};

/// The idle builder's buffs, one of each type. Each grant and each end is announced by IDLE_BUFF_CHANGE.
class IdleBuffManager : public Singleton<IdleBuffManager> {
 public:
  IdleBuffManager();

  void AddBuff(BuffType type, float value, int seconds) { addictionMap.at(type).Update(value, seconds); }
  /// 1 while none runs.
  float GetValueOfBuff(BuffType type) const;
  /// The end is announced by the next `UpdateBuffTime`.
  void RemoveBuff(BuffType type) { addictionMap.at(type).Set(1, 0); }
  void ClearBuff();
  void UpdateBuffTime();

  /// Every buff with the seconds that it had left at the last update, as JSON text.
  std::string GetBuffString() const;
  /// Puts the buffs of such a text in the place of those that run.
  void Init(std::string_view text);

  std::map<BuffType, IdleBuff> addictionMap;
};

}  // namespace tovik
