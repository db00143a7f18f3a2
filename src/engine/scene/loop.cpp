/*
 * Advances the program in frames with a fixed sequence: input, posted calls, network, first
 * frames, updates, timers, tweens, routines, late updates, destruction and layout. Services hook
 * in through a list of actions per phase; these lists, the posted calls, the events and the quit
 * flag share one state. Running for a time or until a condition holds is repeated stepping.
 */
#include "engine/scene/loop.h"

#include <array>
#include <cmath>
#include <deque>

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/component_passes.h"
#include "engine/scene/scene.h"

namespace tovik {
namespace {

struct State {
  // Deques, because an action may add another while it runs.
  std::array<std::deque<Action>, static_cast<size_t>(Phase::Layout) + 1> actions;
  std::vector<Callback<>> posted;
  Event<> onPause, onResume, onQuit;
  bool quitRequested = false;
};

// Never deleted, so that code running while statics are destroyed can still reach it.
State& TheState() {
  static auto& state = *new State;
  return state;
}

void RunPhase(Phase phase) {
  const std::deque<Action>& actions = TheState().actions[static_cast<size_t>(phase)];
  // The size is read anew each time, so an action added to the running phase is called in the same
  // frame.
  for (size_t i = 0; i < actions.size(); ++i) Guarded("frame", actions[i]);
}

std::vector<Ref<Component>> ActiveComponents() { return Scene::Root()->GetAllInChildren<Component>(Search::Active); }

}  // namespace

void Loop::Step() {
  Clock::Tick();
  // Taken before the input phase: what that phase or a posted call posts goes into the emptied
  // list and waits for the next frame.
  const std::vector<Callback<>> posted = std::exchange(TheState().posted, {});
  RunPhase(Phase::Input);
  for (const Callback<>& call : posted) Guarded("posted call", call);
  RunPhase(Phase::Network);

  ComponentPasses::RunFirstFrames();
  ComponentPasses::RunUpdates();
  Timer::TickAll();
  RunPhase(Phase::Update);

  tween::AdvanceAll();
  RunPhase(Phase::Animation);
  Routines::ResumeInFrame();

  // Again, so that nothing made in this frame is drawn before it has set itself up.
  ComponentPasses::RunFirstFrames();
  // A component started by the pass just above can get a late update in this frame, but its first
  // update only in the next.
  ComponentPasses::RunLateUpdates();
  RunPhase(Phase::Late);
  Routines::ResumeAtEndOfFrame();

  Scene::DestroyDoomed();
  Object::FreeReleased();
  RunPhase(Phase::Layout);
}

void Loop::Run(double seconds) {
  for (long frames = std::lround(seconds / Clock::kStep); frames > 0; --frames) Step();
}

bool Loop::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first step and after the last: 0.1 s allows up to 6 steps
  // and 7 tests.
  for (long frames = std::lround(seconds / Clock::kStep); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

void Loop::EachFrame(Phase phase, Action action) {
  TheState().actions[static_cast<size_t>(phase)].push_back(std::move(action));
}

void Loop::Post(Owner owner, Action action) { TheState().posted.emplace_back(owner, std::move(action)); }

void Loop::Pause() {
  for (const Ref<Component> component : ActiveComponents()) component->Call(&Component::OnPause);
  OnPause()();
}

void Loop::Resume() {
  for (const Ref<Component> component : ActiveComponents()) component->Call(&Component::OnResume);
  OnResume()();
}

void Loop::Quit() {
  for (const Ref<Component> component : ActiveComponents()) component->Call(&Component::OnQuit);
  OnQuit()();
}

Event<>& Loop::OnPause() { return TheState().onPause; }
Event<>& Loop::OnResume() { return TheState().onResume; }
Event<>& Loop::OnQuit() { return TheState().onQuit; }
void Loop::RequestQuit() { TheState().quitRequested = true; }
bool Loop::IsQuitRequested() { return TheState().quitRequested; }

}  // namespace tovik
