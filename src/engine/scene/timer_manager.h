#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tovik {

/// Ticks every timer once a frame, when the components update. It lives on a node of its own, "TimerManager", far from
/// anything drawn or tapped, which scene changes leave alone. The first registration after it is gone finds another in
/// the scene or makes one; the timers of the one that went are gone with it.
class Timer::TimerManager final : public Component {
 public:
  static constexpr std::string_view kNodeName = "TimerManager";
  static constexpr Vec3 kPlace{9999999, 9999999, 9999999};

  /// The manager in use, else the first active one in the scene, else a new one.
  static TimerManager& Instance();
  /// Takes in the timers registered since the last pass, ticks each in order, then lets go of those that are done. A
  /// timer registered during the pass waits for the next one.
  void Pass();

  /// Those that the passes tick, in order of registration.
  std::vector<std::shared_ptr<State>> _timers;
  /// Registered since the last pass.
  std::vector<std::shared_ptr<State>> _timersToAdd;
};

}  // namespace tovik
