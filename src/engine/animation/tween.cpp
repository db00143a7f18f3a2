/*
 * Implements the handle. Setters and sequence calls reach the shared `TweenState` through `Edit`,
 * which skips an empty or killed one and returns a handle to the same state, so that calls can be
 * chained. A tween is already running while it is set up; the setters write fields that its next
 * advance reads. Steps enter a sequence through `Insert`, whichever call adds them.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"

namespace tovik {
namespace {

template <class Change>
Tween Edit(const std::shared_ptr<TweenState>& state, Change change) {
  if (state && !state->killed) change(*state);
  return Tween(state);
}

Tween SetCallback(const std::shared_ptr<TweenState>& state, Callback<> TweenState::*slot, Owner owner, Action action) {
  return Edit(state, [&](TweenState& s) {
    s.*slot = {owner, std::move(action)};
    // Kept on the tween as well, so that an endless one can end when its owner is gone. The last
    // owner given counts.
    if (owner.WasSet()) s.owner = owner;
  });
}

Tween Instant(Owner owner, Action action) { return tween::Sequence().OnComplete(owner, std::move(action)); }

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
  return Edit(state, [&](TweenState& s) {
    s.ease = ease;
    s.overshoot = overshoot;
    s.period = period;
  });
}

Tween Tween::SetEase(Curve curve) const {
  return Edit(state, [&](TweenState& s) { s.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit(state, [&](TweenState& s) { s.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
  return Edit(state, [&](TweenState& s) {
    // Any negative count means for ever and 0 becomes 1, so `loops` is either `kForever` or at
    // least 1.
    s.loops = count < 0 ? kForever : std::max(count, 1);
    s.loopMode = mode;
  });
}

Tween Tween::SetRelative() const {
  return Edit(state, [&](TweenState& s) { s.relative = true; });
}

Tween Tween::SetRealTime() const {
  return Edit(state, [&](TweenState& s) { s.realTime = true; });
}

Tween Tween::SetTimeScale(float scale) const {
  return Edit(state, [&](TweenState& s) { s.timeScale = scale; });
}

Tween Tween::SetTarget(AnyRef target) const {
  return Edit(state, [&](TweenState& s) { s.SetTarget(target); });
}

Tween Tween::Pause() const {
  return Edit(state, [&](TweenState& s) { s.paused = true; });
}

Tween Tween::Play() const {
  return Edit(state, [&](TweenState& s) { s.paused = false; });
}

Tween Tween::OnStart(Owner owner, Action action) const {
  return SetCallback(state, &TweenState::onStart, owner, std::move(action));
}

Tween Tween::OnUpdate(Owner owner, Action action) const {
  return SetCallback(state, &TweenState::onUpdate, owner, std::move(action));
}

Tween Tween::OnStepComplete(Owner owner, Action action) const {
  return SetCallback(state, &TweenState::onStepComplete, owner, std::move(action));
}

Tween Tween::OnComplete(Owner owner, Action action) const {
  return SetCallback(state, &TweenState::onComplete, owner, std::move(action));
}

Tween Tween::Append(const Tween& step) const {
  // Appending 1 s, joining 0.5 s and appending again puts the steps at 0, 0 and 1: `Join` reuses
  // the start kept here, while `duration` has grown to the latest end.
  return Edit(state, [&](TweenState& s) { Insert(s.lastAppendedAt = s.duration, step); });
}

Tween Tween::Join(const Tween& step) const {
  return Edit(state, [&](TweenState& s) { Insert(s.lastAppendedAt, step); });
}

Tween Tween::Insert(float at, const Tween& step) const {
  return Edit(state, [&](TweenState& s) {
    if (step.IsActive() && !step.state->nested) s.AddStep(at, step.state);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return Edit(state, [&](TweenState& s) {
    // A `Join` after an interval therefore starts with the pause, not after it.
    s.lastAppendedAt = s.duration;
    s.duration += std::max(seconds, 0.f);
  });
}

Tween Tween::AppendCallback(Owner owner, Action action) const {
  // Checked before `Instant`, since that starts a tween which would call `action` by itself if no
  // sequence took it in.
  return IsActive() ? Append(Instant(owner, std::move(action))) : *this;
}

Tween Tween::InsertCallback(float at, Owner owner, Action action) const {
  return IsActive() ? Insert(at, Instant(owner, std::move(action))) : *this;
}

void Tween::Kill() const {
  // Only a flag, since this may be called from the tween's own callback; `tween::AdvanceAll`
  // clears the tween out later.
  if (state) state->killed = true;
}

void Tween::Complete() const {
  // A step follows the time of its sequence and cannot be completed alone.
  if (!IsActive() || state->nested) return;
  if (state->loops == kForever) return Kill();
  // A callback may overwrite this very handle.
  const std::shared_ptr<TweenState> completing = state;
  completing->Advance(completing->Length());
}

bool Tween::IsActive() const { return state && !state->killed; }
bool Tween::IsPlaying() const { return IsActive() && !state->paused; }
float Tween::Duration() const { return state ? static_cast<float>(state->Length()) : 0; }

// It has no length until steps or intervals stretch it. Any other ease would bend the time of all
// its steps.
Tween tween::Sequence() { return TweenState::Start({}, 0, nullptr).SetEase(Ease::Linear); }

}  // namespace tovik
