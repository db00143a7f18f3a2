/*
 * Checks the idle state machine by the order in which it calls its states' hooks. Each test state
 * writes its hook, and the state that was current at that moment, into a shared log; a table of
 * steps then compares the log and the current and previous states after each call. The steps run
 * on one machine, so each starts from where the last one ended.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "idle/actors/idle_fsm.h"

namespace tovik {
namespace {

/// Writes down each of its hooks, with the state the machine had as current while it ran.
class Noted final : public StateBase {
 public:
  // Keeps a reference to the log, so the string has to outlive the state.
  Noted(std::string_view name, std::string& log, std::function<void()> onUpdate = {})
      : StateBase(name), log(log), onUpdate(std::move(onUpdate)) {}

  void OnStart(const StateArgs&) override { Note("start"); }
  void OnUpdate(const StateArgs&) override {
    // Written before the callback runs, so the update stands ahead of whatever a transition inside
    // it logs.
    Note("update");
    if (onUpdate) onUpdate();
  }
  void OnEnd(const StateArgs&) override { Note("end"); }

 private:
  void Note(std::string_view hook) {
    const StateBase* current = Machine() ? Machine()->GetCurrentState() : nullptr;
    log += fmt::format("{} {} ({}); ", GetState(), hook, current ? current->GetState() : "none");
  }

  std::string& log;
  std::function<void()> onUpdate;
};

std::string_view NameOf(const StateBase* state) { return state ? state->GetState() : "none"; }

TEST(IdleFSM, TransitionsEndTheCurrentStateBeforeStartingTheNextAndRememberThePreviousOne) {
  // Declared before the machine, so the logs are destroyed after the states that refer to them.
  std::string log, refused;
  IdleFSM machine;
  machine.AddState(std::make_unique<Noted>("idle", log));
  // Leaves its own state from within an update, which the machine must survive.
  machine.AddState(std::make_unique<Noted>("rest", log, [&] { machine.TransitState("idle"); }));
  // Repeats a name on purpose and writes to another log, which would show if this state ever ran.
  machine.AddState(std::make_unique<Noted>("idle", refused));

  machine.Update();
  // An unknown name is ignored and leaves the machine without a state.
  machine.TransitState("nowhere");
  EXPECT_EQ(NameOf(machine.GetCurrentState()), "none");
  EXPECT_EQ(log, "") << "nothing runs before the first transition";
  EXPECT_EQ(machine.GetPreviousState(), nullptr);

  const struct {
    std::function<void()> step;
    std::string_view hooks, current, previous;
  } steps[] = {
      {[&] { machine.TransitState("idle"); }, "idle start (idle); ", "idle", "none"},
      {[&] { machine.TransitState("nowhere"); }, "", "idle", "none"},
      {[&] { machine.TransitState("idle"); }, "idle end (idle); idle start (idle); ", "idle", "idle"},
      {[&] { machine.TransitState("rest"); }, "idle end (idle); rest start (rest); ", "rest", "idle"},
      {[&] { machine.Update(); }, "rest update (rest); rest end (rest); idle start (idle); ", "idle", "rest"},
      {[&] { machine.Update(); }, "idle update (idle); ", "idle", "rest"},
      {[&] { machine.Stop(); }, "idle end (idle); ", "none", "idle"},
      {[&] { machine.Stop(); }, "", "none", "none"},
      {[&] { machine.Update(); }, "", "none", "none"},
  };
  for (int i = 0; const auto& [step, hooks, current, previous] : steps) {
    log.clear();
    step();
    EXPECT_EQ(log, hooks) << "step " << i;
    EXPECT_EQ(NameOf(machine.GetCurrentState()), current) << "step " << i;
    EXPECT_EQ(NameOf(machine.GetPreviousState()), previous) << "step " << i++;
  }
  EXPECT_EQ(refused, "") << "of two states of one name, the first counts";
}

}  // namespace
}  // namespace tovik
