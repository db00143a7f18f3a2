#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace tovik {

struct TimerOptions {
  float duration = 0;
  /// Kept in memory for the callbacks.
  Owner owner;
  Action onComplete;
  /// Called in every frame with the seconds since the period began; with exactly `duration` in the last.
  std::function<void(float)> onUpdate;
  /// The next period begins in the frame that ends this one, so late frames shift later periods.
  bool isLooped = false;
  bool usesRealTime = false;
  /// The owner's destruction ends the timer silently. An owner that is already destroyed, or freed, ends nothing.
  bool endsWithOwner = true;
  /// A scene switch cancels the timer.
  bool canCancelByAll = true;
};

/// A handle to a delayed or repeating callback. Timers are ticked once a frame in the order of registration, first by
/// the pass after their registration, and also for hidden owners. An empty handle counts as done; dropping one cancels
/// nothing.
class Timer {
 public:
  Timer() = default;

  static Timer Register(TimerOptions options);
  /// A plain one-shot timer of game time.
  static Timer RegisterOnComplete(float duration, Owner owner, Action onComplete);
  /// Cancels every timer that allows it.
  static void CancelAllRegisteredTimers();
  /// The manager's pass over all timers. For the loop.
  static void TickAll();

  void Cancel() const;
  /// Completed, cancelled or ended by its owner. A one-shot timer is already done inside its own callback.
  bool IsDone() const;
  bool IsPending() const { return !IsDone(); }
  bool IsCompleted() const;
  bool IsCancelled() const;
  float Duration() const;
  bool UsesRealTime() const;
  bool IsLooped() const;
  /// A looping timer that is made one-shot ends at the end of its present period.
  void SetLooped(bool value) const;
  float GetTimeElapsed() const;

 private:
  struct State;

 public:
  /// The component that ticks every timer, once a frame (see timer_manager.h).
  class TimerManager;

 private:
  /// The manager in use; none before the first registration and once its node is gone.
  static Ref<TimerManager> _manager;

  std::shared_ptr<State> state;
};

}  // namespace tovik
