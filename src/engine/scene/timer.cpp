#include "engine/scene/timer.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/scene/timer_manager.h"

namespace tovik {
namespace {

// Durations are floats and the clock is a sum of steps; without this slack 0.1 s would take seven frames, not six.
constexpr double kSlack = 1e-5;

}  // namespace

struct Timer::State {
  /// The length of one period.
  float duration = 0;
  bool isLooped = false;
  /// A one-shot timer has fired.
  bool isCompleted = false;
  bool usesRealTime = false;
  Action _onComplete;
  std::function<void(float)> _onUpdate;
  /// When the present period began, on the timer's clock.
  double _startTime = 0;
  /// The clock at the last tick.
  double _lastUpdateTime = 0;
  bool _canCancelByAll = true;
  /// The elapsed time when the timer was cancelled.
  std::optional<float> _timeElapsedBeforeCancel;
  Owner _autoDestroyOwner;
  /// An owner was named and was alive at the registration, so its destruction ends the timer.
  bool _hasAutoDestroyOwner = false;
  /// Keeps the owner in memory for the callbacks.
  Hold hold;

  double Now() const { return usesRealTime ? Clock::RealTime() : Clock::Time(); }
  bool IsDue() const { return Now() + kSlack >= _startTime + duration; }
  bool IsDone() const {
    return isCompleted || _timeElapsedBeforeCancel || (_hasAutoDestroyOwner && _autoDestroyOwner.IsGone());
  }

  float Elapsed() const {
    if (isCompleted || IsDue()) return duration;
    return _timeElapsedBeforeCancel.value_or(static_cast<float>(Now() - _startTime));
  }

  void Tick() {
    _lastUpdateTime = Now();
    if (_onUpdate) Guarded("timer update", [&] { _onUpdate(Elapsed()); });
    if (!IsDue()) return;
    if (isLooped) {
      _startTime = Now();
    } else {
      isCompleted = true;
    }
    if (_onComplete) Guarded("timer", _onComplete);
  }

  /// The owner often keeps a handle to its own timer; letting go here is what breaks that cycle.
  void Release() {
    _onComplete = nullptr;
    _onUpdate = nullptr;
    hold = {};
  }
};

Ref<Timer::TimerManager> Timer::_manager;

Timer::TimerManager& Timer::TimerManager::Instance() {
  if (!_manager) _manager = Scene::FindComponent<TimerManager>(Search::Active);
  if (!_manager) {
    const Ref<Node> host = Node::Create(std::string(kNodeName));
    host->SetLocalPosition(kPlace);
    Scene::KeepAcrossScenes(host);
    _manager = host->Add<TimerManager>();
  }
  return *_manager;
}

void Timer::TimerManager::Pass() {
  if (!_timersToAdd.empty()) {
    _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
    _timersToAdd.clear();
  }
  // Indexed: a callback may register a timer, which lands in `_timersToAdd` and leaves this list alone.
  for (size_t i = 0; i < _timers.size(); ++i) {
    if (State& timer = *_timers[i]; !timer.IsDone()) timer.Tick();
  }
  std::erase_if(_timers, [](const auto& timer) {
    const bool done = timer->IsDone();
    if (done) timer->Release();
    return done;
  });
}

Timer Timer::Register(TimerOptions options) {
  Timer timer;
  // An owner that is gone already, even from memory, counts as none: the timer runs to its end.
  const bool endsWithOwner = options.endsWithOwner && options.owner;
  const Hold hold(options.owner);
  const double now = options.usesRealTime ? Clock::RealTime() : Clock::Time();
  timer.state = std::make_shared<State>(State{.duration = options.duration,
                                              .isLooped = options.isLooped,
                                              .usesRealTime = options.usesRealTime,
                                              ._onComplete = std::move(options.onComplete),
                                              ._onUpdate = std::move(options.onUpdate),
                                              ._startTime = now,
                                              ._lastUpdateTime = now,
                                              ._canCancelByAll = options.canCancelByAll,
                                              ._autoDestroyOwner = options.owner,
                                              ._hasAutoDestroyOwner = endsWithOwner,
                                              .hold = hold});
  TimerManager::Instance()._timersToAdd.push_back(timer.state);
  return timer;
}

Timer Timer::RegisterOnComplete(float duration, Owner owner, Action onComplete) {
  return Register({.duration = duration, .owner = owner, .onComplete = std::move(onComplete)});
}

void Timer::CancelAllRegisteredTimers() {
  if (!_manager) return;
  TimerManager& manager = *_manager;
  // Cancelled ones leave the lists at the end of the next pass: this may be called from a timer's own callback.
  for (const auto* list : {&manager._timers, &manager._timersToAdd}) {
    for (const auto& timer : *list) {
      if (timer->_canCancelByAll && !timer->IsDone()) timer->_timeElapsedBeforeCancel = timer->Elapsed();
    }
  }
}

void Timer::TickAll() {
  if (_manager) _manager->Pass();
}

void Timer::Cancel() const {
  if (!IsDone()) state->_timeElapsedBeforeCancel = state->Elapsed();
}

bool Timer::IsDone() const { return !state || state->IsDone(); }
bool Timer::IsCompleted() const { return state && state->isCompleted; }
bool Timer::IsCancelled() const { return state && state->_timeElapsedBeforeCancel; }
float Timer::Duration() const { return state ? state->duration : 0; }
bool Timer::UsesRealTime() const { return state && state->usesRealTime; }
bool Timer::IsLooped() const { return state && state->isLooped; }

void Timer::SetLooped(bool value) const {
  if (state) state->isLooped = value;
}
float Timer::GetTimeElapsed() const { return state ? state->Elapsed() : 0; }

}  // namespace tovik
