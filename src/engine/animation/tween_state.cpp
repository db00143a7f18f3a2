/*
 * Runs the tweens. `tween::AdvanceAll` adds a frame's time to each unpaused tween that runs by
 * itself and calls `Advance`, which begins the motion the first time, plays out the loops that
 * have passed, shows the current moment and calls back. A sequence hands its own eased time down
 * to its steps through `ShowSteps`. Killing only sets flags; killed tweens, and those that became
 * steps, leave the list at the end of `AdvanceAll`.
 */
#include "engine/animation/tween_state.h"

#include "engine/core/clock.h"

namespace tovik {
namespace {

// Durations are floats and time is a sum of steps; without this slack a tween would often end a frame late.
constexpr double kSlack = 1e-5;

struct Running {
  std::vector<std::shared_ptr<TweenState>> tweens;
  /// The newest tween of each target, steps of sequences included; each links to the one of the same target before
  /// it, so that a target's tweens come newest first.
  std::unordered_map<uint64_t, TweenState*> newestOf;
};

// Never destroyed, so that tweens let go during exit can still unlink themselves.
Running& TheRunning() {
  static auto& running = *new Running;
  return running;
}

/// Calls `visit` with each live tween of `target`, newest first. `visit` must not start or retarget a tween.
template <class Visit>
void ForEachTweenOf(AnyRef target, Visit visit) {
  const auto& newestOf = TheRunning().newestOf;
  const auto newest = newestOf.find(target.Id());
  if (newest == newestOf.end()) return;
  for (TweenState* state = newest->second; state; state = state->olderOfTarget) {
    if (!state->killed && !state->muted) visit(*state);
  }
}

// Owning copies, since `Complete` calls back, and a callback may start or retarget tweens
// meanwhile.
std::vector<std::shared_ptr<TweenState>> TweensOf(AnyRef target) {
  std::vector<std::shared_ptr<TweenState>> found;
  ForEachTweenOf(target, [&](TweenState& state) { found.push_back(state.shared_from_this()); });
  return found;
}

}  // namespace

Tween TweenState::Start(AnyRef target, float seconds, std::unique_ptr<Mover> mover) {
  // Tweens come and go by the thousand a second; their memory is used again.
  const auto state = std::allocate_shared<TweenState>(Recycling<TweenState>());
  state->duration = std::max(seconds, 0.f);
  state->mover = std::move(mover);
  state->SetTarget(target);
  TheRunning().tweens.push_back(state);
  return Tween(state);
}

// The map and the links are raw pointers, so a tween must leave them before its memory goes.
TweenState::~TweenState() { SetTarget({}); }

void TweenState::SetTarget(AnyRef newTarget) {
  auto& newestOf = TheRunning().newestOf;
  if (target.WasSet()) {
    if (olderOfTarget) olderOfTarget->newerOfTarget = newerOfTarget;
    if (newerOfTarget) {
      newerOfTarget->olderOfTarget = olderOfTarget;
    } else if (olderOfTarget) {
      newestOf[target.Id()] = olderOfTarget;
    } else {
      newestOf.erase(target.Id());
    }
    olderOfTarget = newerOfTarget = nullptr;
  }
  target = newTarget;
  if (!target.WasSet()) return;
  const auto [newest, isFirst] = newestOf.try_emplace(target.Id(), this);
  if (isFirst) return;
  olderOfTarget = newest->second;
  olderOfTarget->newerOfTarget = this;
  newest->second = this;
}

void TweenState::AddStep(double at, const std::shared_ptr<TweenState>& step) {
  step->nested = true;
  // An endless step would never let its sequence end.
  if (step->loops == Tween::kForever) step->loops = 1;
  // Delays are handled in `AdvanceAll`, which passes over steps, so the start is moved instead: at
  // 1 with a delay of 0.5 and a length of 2, the step runs from 1.5 to 3.5.
  at += step->delay;
  // A sequence seldom has more steps than this; one buffer from the start spares it the growing.
  if (steps.empty()) steps.reserve(4);
  steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, step});
  duration = std::max(duration, at + step->Length());
}

void TweenState::Advance(double time) {
  if (finished || killed) return;
  if (!std::exchange(started, true)) {
    if (mover && !moves && !muted) moves = mover->Begin(relative);
    if (onStart) Guarded("tween", onStart);
  }

  const bool ends = time + kSlack >= Length();
  // With 3 loops of 1 s and a time of 2.5 this is 2: loops 0 and 1 are first played to their ends,
  // each with its callback, however long the frame was.
  const int lastLoop = ends ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : loop;
  while (loop < lastLoop && !killed) {
    Show(duration, true);
    if (!killed && onStepComplete) Guarded("tween", onStepComplete);
    ++loop;
    if (loopMode == LoopMode::Restart || loop % 2 == 0) {
      // Last step first, so that where several move the same property the earliest has the final
      // word.
      std::for_each(steps.rbegin(), steps.rend(), [](const Step& step) { step.tween->Rewind(); });
      stepsTime = 0;
    }
  }
  if (!killed) Show(ends ? duration : time - loop * duration, true);
  if (!killed && onUpdate) Guarded("tween", onUpdate);
  if (!ends || killed) return;

  finished = true;
  // Set before the last callbacks, so handles read as inactive in them. A step is not killed,
  // since a looping sequence may play it again.
  killed = !nested;
  if (onStepComplete) Guarded("tween", onStepComplete);
  if (onComplete) Guarded("tween", onComplete);
}

void TweenState::Show(double timeInLoop, bool callsBack) {
  const bool backwards = loopMode == LoopMode::Yoyo && loop % 2 == 1;
  double progress = duration > 0 ? std::clamp(timeInLoop / duration, 0.0, 1.0) : 1;
  if (backwards) progress = 1 - progress;
  // At 1 the curve is passed over, so the tween ends on its target whatever the last point says.
  if (curve && progress < 1) {
    progress = curve->Evaluate(progress);
  } else if (ease != Ease::Linear) {
    progress = Evaluate(ease, progress, overshoot, duration > 0 ? period / duration : 0);
  }
  if (moves && !muted) mover->Show(static_cast<float>(progress));
  if (!steps.empty()) ShowSteps(std::clamp(progress, 0.0, 1.0) * duration, callsBack && !backwards);
}

void TweenState::ShowSteps(double time, bool callsBack) {
  if (time < stepsTime || !callsBack) {
    std::for_each(steps.rbegin(), steps.rend(), [&](const Step& step) {
      // Steps that lie wholly before the new time, or were not reached yet, need no change. Going
      // from 3 back to 1, one from 0 to 0.5 is left alone and one from 2 to 3 is put at its start.
      if (step.at <= std::max(stepsTime, time) && step.at + step.tween->Length() >= time)
        step.tween->Scrub(time - step.at);
    });
    stepsTime = time;
    return;
  }
  // One frame may pass the ends of many steps; stopping at each keeps their callbacks in time order.
  do {
    double stop = time;
    for (const Step& step : steps) {
      // From 0.9 to 2.1, with ends at 1 and 2, the stops are 1, 2 and 2.1.
      if (const double end = step.at + step.tween->Length(); end > stepsTime + kSlack) stop = std::min(stop, end);
    }
    // By index, since a callback may insert steps and move the buffer.
    for (size_t i = 0; i < steps.size() && !killed && steps[i].at <= stop + kSlack; ++i) {
      TweenState& step = *steps[i].tween;
      if (!step.finished) {
        step.Advance(std::max(stop - steps[i].at, 0.0));
      } else if (steps[i].at + step.Length() > stepsTime + kSlack) {
        // Finished already and passed again after time ran back, as under a bounce ease: shown
        // without calling back twice.
        step.Scrub(stop - steps[i].at);
      }
    }
    stepsTime = stop;
  } while (stepsTime < time && !killed);
}

void TweenState::Scrub(double time) {
  if (!started || killed) return;
  time = std::clamp(time, 0.0, Length());
  loop = duration > 0 ? std::min(static_cast<int>(time / duration), loops - 1) : 0;
  Show(time - loop * duration, false);
}

void TweenState::Rewind() {
  // Must come first, since `Scrub` does nothing once `started` is cleared. `moves` stays, so the
  // start value is not read again.
  Scrub(0);
  for (const Step& step : steps) step.tween->Rewind();
  started = finished = false;
}

// Lets go of all that the tween holds even if a handle keeps the state alive; a callback may
// itself hold a handle to its own tween.
void TweenState::Retire() {
  killed = true;
  SetTarget({});
  mover = nullptr;
  moves = false;
  onStart = onUpdate = onStepComplete = onComplete = {};
  for (const Step& step : std::exchange(steps, {})) step.tween->Retire();
}

bool TweenState::HasLiveTarget(bool& hasAny) const {
  if (target.WasSet()) {
    hasAny = true;
    return target && !muted;
  }
  hasAny |= owner.WasSet();
  return owner || std::ranges::any_of(steps, [&](const Step& step) { return step.tween->HasLiveTarget(hasAny); });
}

// An endless tween that never had a target or owner is no orphan, and runs until it is killed.
bool TweenState::IsOrphaned() const {
  bool hasAny = false;
  return loops == Tween::kForever && !HasLiveTarget(hasAny) && hasAny;
}

namespace tween {

void Kill(AnyRef target) {
  ForEachTweenOf(target,
                 [](TweenState& state) { (state.nested && state.steps.empty() ? state.muted : state.killed) = true; });
}

void Complete(AnyRef target) {
  for (const auto& state : TweensOf(target)) Tween(state).Complete();
}

bool IsTweening(AnyRef target) {
  bool found = false;
  ForEachTweenOf(target, [&](TweenState&) { found = true; });
  return found;
}

void KillAll() {
  for (const auto& state : TheRunning().tweens) state->killed |= !state->nested;
}

int ActiveCount() {
  return std::ranges::count_if(TheRunning().tweens, [](const auto& state) { return !state->killed && !state->nested; });
}

void AdvanceAll() {
  auto& tweens = TheRunning().tweens;
  // The count is taken first, so tweens started by callbacks wait for the next call. An index
  // stays valid when the list grows.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    TweenState& state = *tweens[i];
    if (state.nested || state.killed) continue;
    state.killed = state.IsOrphaned();
    if (state.paused) continue;
    // Where `Delta` is the step as a float the ratio is exactly 1, and the sum gains the full
    // double step.
    state.elapsed +=
        Clock::kStep * (state.realTime ? 1 : Clock::Delta() / static_cast<float>(Clock::kStep)) * state.timeScale;
    if (state.elapsed + kSlack < state.delay) continue;
    if (!Guarded("tween", [&] { state.Advance(std::max(state.elapsed - state.delay, 0.0)); })) state.killed = true;
  }
  std::erase_if(tweens, [](const auto& state) {
    // A killed step is left to its sequence, which retires it along with the others.
    if (state->killed && !state->nested) state->Retire();
    return state->killed || state->nested;
  });
}

}  // namespace tween
}  // namespace tovik
