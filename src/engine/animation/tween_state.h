#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/recycled.h"

namespace tovik {

/// What a `Tween` refers to. Internal to the engine.
struct TweenState : std::enable_shared_from_this<TweenState> {
  /// What a tween moves: made with the tween, asked to begin when the tween first moves, then shown each eased
  /// progress. One object for both, so that a tween costs one allocation for them.
  struct Mover : Recycled {
    virtual ~Mover() = default;
    /// Reads the start value; `relative` says whether the target value is added to it. False when there is nothing
    /// to move, and nothing will be.
    virtual bool Begin(bool relative) = 0;
    virtual void Show(float progress) = 0;
  };

  struct Step {
    double at = 0;
    std::shared_ptr<TweenState> tween;
  };

  /// A new running tween, moving what `mover` moves, or nothing.
  static Tween Start(AnyRef target, float seconds, std::unique_ptr<Mover> mover);

  TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;
  ~TweenState();

  double Length() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : duration * loops;
  }
  void SetTarget(AnyRef newTarget);
  void AddStep(double at, const std::shared_ptr<TweenState>& step);
  /// Moves forward to `time` after the delay, calling back in time order.
  void Advance(double time);
  /// Ends it for good and lets go of everything that it holds.
  void Retire();
  /// It loops for ever, and nothing that it moves or calls is left.
  bool IsOrphaned() const;

  AnyRef target;
  /// The owner of a callback; without a target, an endless tween ends with it.
  Owner owner;
  std::unique_ptr<Mover> mover;
  /// The mover has begun.
  bool moves = false;
  Callback<> onStart, onUpdate, onStepComplete, onComplete;
  std::vector<Step, Recycling<Step>> steps;

  double duration = 0, delay = 0, elapsed = 0, lastAppendedAt = 0;
  float timeScale = 1, overshoot = kDefaultOvershoot, period = 0;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  bool relative = false, realTime = false, paused = false, nested = false, muted = false, killed = false;
  /// The tweens of the same target started before and after this one, while it has a target.
  TweenState *olderOfTarget = nullptr, *newerOfTarget = nullptr;

 private:
  void Show(double timeInLoop, bool callsBack);
  void ShowSteps(double time, bool callsBack);
  void Scrub(double time);
  void Rewind();
  bool HasLiveTarget(bool& hasAny) const;

  double stepsTime = 0;
  int loop = 0;
  bool started = false, finished = false;
};

}  // namespace tovik
