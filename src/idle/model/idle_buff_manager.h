#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/facade/singleton.h"

namespace tovik {

enum class BuffType { SpeedUp = 1, BenifitUp = 2 };

/// The timed multipliers of the idle builder, one of each type. They run by the wall clock, and each grant and each end
/// is announced by IDLE_BUFF_CHANGE.
class IdleBuffManager : public Singleton<IdleBuffManager> {
 public:
  /// A stronger buff replaces the running one, an equal one lengthens it, and a weaker one is ignored.
  void AddBuff(BuffType type, float value, int seconds);
  /// 1 while none runs.
  float GetValueOfBuff(BuffType type) const { return buffs.at(IndexOf(type)).value; }
  /// The end is announced by the next `UpdateBuffTime`.
  void ClearBuff();
  void UpdateBuffTime();

  /// Every buff with the seconds that it had left at the last update, as JSON text.
  std::string GetBuffString() const;
  /// Puts the buffs of such a text in the place of those that run.
  void Init(std::string_view text);

 private:
  struct IdleBuff {
    void Set(float newValue, int seconds);
    void Announce() const;

    BuffType type;
    float value = 1;
    int64_t endMs = 0, remainingMs = 0;
    bool expired = true;
  };

  static size_t IndexOf(BuffType type) { return static_cast<size_t>(type) - 1; }

  std::array<IdleBuff, 2> buffs{{{BuffType::SpeedUp}, {BuffType::BenifitUp}}};
};

}  // namespace tovik
