#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace tovik {

/// What a routine waits for: `co_await Wait::Seconds(0.5f);`.
struct Wait {
  static Wait NextFrame() { return {}; }
  static Wait EndOfFrame() { return {.atEndOfFrame = true}; }
  static Wait Seconds(float seconds);
  static Wait RealSeconds(float seconds);
  /// Asked once a frame, first in the next one.
  static Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

  std::function<bool()> condition;
  bool atEndOfFrame = false;
};

/// The result type of a function that spreads its work over frames. Write it as a member function that takes its
/// parameters by value, never as a capturing lambda: the captures would be gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    std::suspend_always await_transform(const Wait& next) {
      wait = next;
      return {};
    }

    Wait wait;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class Routines;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// A started routine. An empty handle counts as finished; dropping one stops nothing.
class RoutineHandle {
 public:
  void Stop() const {
    if (running) *running = false;
  }
  bool IsRunning() const { return running && *running; }

 private:
  friend class Routines;
  std::shared_ptr<bool> running;
};

/// Resumes the waiting routines. Components start theirs with `Component::StartRoutine`.
class Routines {
 public:
  /// Runs `routine` up to its first wait. It ends when `host` is destroyed.
  static RoutineHandle Start(Owner host, Routine routine);
  static void StopAll(Owner host);

  /// For the loop.
  static void ResumeInFrame() { Resume(false); }
  static void ResumeAtEndOfFrame() { Resume(true); }

 private:
  struct Task;

  static std::vector<std::unique_ptr<Task>>& Tasks();
  static void Resume(bool atEndOfFrame);
};

}  // namespace tovik
