/*
 * Checks when hooks, callbacks, timers, routines and pooled nodes run and when they end, by
 * driving the main loop by hand. Hooks and callbacks append to the shared list calls, which the
 * tests compare whole or count, so a call too many fails as surely as a missing one. Destroy only
 * marks a node: the next frame still runs its hooks and then takes it away, so a Loop::Step has to
 * stand between a Destroy and the checks on what is gone.
 */
#include "engine/engine.h"
#include "engine/scene/timer_manager.h"

namespace tovik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

class Probe final : public Component {
 public:
  void Bind(Binder& bind) override {
    bind.Optional("child", child);
    bind("OnClose", &Probe::OnClose);
  }
  void OnClose() {
    // Both callbacks are set after the node is marked. The first still runs and reads note and
    // child through this; the second is tied to the component, so "owned" must not turn up in
    // calls.
    node->Destroy();
    AfterEvenIfDestroyed(1, [this] { calls.push_back(note + " " + child->name); });
    After(1, [] { calls.push_back("owned"); });
  }
  Routine Count() {
    // Does not end by itself: hiding the node or leaving the scene has to stop it.
    for (;;) {
      calls.push_back("count");
      co_await Wait::Seconds(0.5f);
    }
  }

  Ref<Node> child;
  std::string note = "still readable";
};
TOVIK_COMPONENT(Probe);

class Tracer final : public Component {
  void Note(std::string_view what) { calls.push_back(fmt::format("{} {}", node->name, what)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
TOVIK_COMPONENT(Tracer);

Ref<Probe> MakeProbe() {
  return Template::FromText(R"(<Probe><Node name="child"/></Probe>)").Instantiate()->Get<Probe>();
}

TEST(Lifetime, HooksFollowTheHierarchy) {
  const Ref<Node> a =
      Template::FromText(R"(<Tracer name="a"><Tracer name="b" active="false"/></Tracer>)").Instantiate();
  Loop::Step();
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("a create", "a enable", "a first", "a update"));

  // b was inactive when built, so its create and enable come only now, and at once: they stand
  // before a's disable. Hidden again before a frame ran, it has had no first frame yet.
  a->Find("b")->SetActive(true);
  a->SetActive(false);
  Loop::Step();
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("b create", "b enable", "a disable", "b disable"));

  a->SetActive(true);
  a->Destroy();
  EXPECT_TRUE(a);
  Loop::Step();
  // The marked tree still gets a whole frame. Only b has a first, since a had its own earlier;
  // then the whole tree is disabled before any of it is destroyed, parent before child.
  EXPECT_THAT(calls, ElementsAre("a enable", "b enable", "b first", "a update", "b update", "a disable", "b disable",
                                 "a destroy", "b destroy"));
  EXPECT_FALSE(a);
}

TEST(Lifetime, ACallbackOutlivesTheWindowThatDestroyedItselfInItsHandler) {
  const Ref<Probe> probe = MakeProbe();
  // The search starts at the child and finds the handler on the Probe above it.
  Handler::Find(probe->child, "OnClose")();
  Loop::Step();
  EXPECT_FALSE(probe);
  // A destroyed node can still be read here, but a change to it is dropped without an error.
  probe->child->SetLocalX(5);
  EXPECT_EQ(probe->child->LocalPosition().x, 0);

  Loop::Run(1);
  EXPECT_THAT(calls, ElementsAre("still readable child"));
  EXPECT_THROW(probe->note.clear(), std::logic_error);
}

TEST(Lifetime, AnExceptionIsRecordedAndTheFrameGoesOn) {
  Timer::RegisterOnComplete(0, kNoOwner, [] { Ref<Node>()->Destroy(); });
  Timer::RegisterOnComplete(0, kNoOwner, [] { calls.push_back("next"); });
  Loop::Step();
  EXPECT_THAT(calls, ElementsAre("next"));
  EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("empty reference to tovik::Node")));
}

TEST(Lifetime, APooledNodeIsReusedAndItsOldLeaseEnds) {
  const Template source = Template::FromText("<Node/>");
  const Ref<Node> first = Pools::Spawn(source);
  const Lease lease(first);
  first->SetScale(3);
  Pools::Recycle(first);
  // A second Recycle must not put the node in the pool twice, or both Spawns below would return
  // it.
  Pools::Recycle(first);

  EXPECT_EQ(Pools::Spawn(source), first);
  EXPECT_NE(Pools::Spawn(source), first);
  // The scale of 3 from the earlier use is gone. The plain reference works again for the new use;
  // only the lease tells the two apart.
  EXPECT_EQ(first->Scale().x, 1);
  EXPECT_FALSE(lease);
}

TEST(Lifetime, ASceneChangeLeavesOnlyWhatWasKept) {
  const Ref<Node> kept = Node::Create("kept");
  Scene::KeepAcrossScenes(kept);
  // Kept too: the timers' manager, which the first timer makes.
  Timer::TimerManager::Instance();
  const size_t before = Object::CountInMemory();

  const Ref<Probe> probe = MakeProbe();
  // The timer, the routine and the tween would all go on for ever, so the count can only fall back
  // if the scene change stops each of them.
  probe->Every(0.1f, [] {});
  probe->StartRoutine(probe->Count());
  tween::Sequence().Append(tween::Scale(probe->child, 2, 1)).AppendCallback(probe, [] {}).SetLoops(Tween::kForever);
  Pools::Prepare(Template::FromText("<Node/>"), 5);
  Scene::Load("");
  Loop::Run(0.1);

  EXPECT_TRUE(kept);
  EXPECT_EQ(Object::CountInMemory(), before);
}

TEST(Routine, WaitsAndEndsWhenItsNodeIsHidden) {
  const Ref<Probe> probe = MakeProbe();
  probe->StartRoutine(probe->Count());
  Loop::Run(1);
  // Counted at 0, 0.5 and 1 second.
  EXPECT_EQ(calls.size(), 3u);
  probe->SetActive(false);
  probe->SetActive(true);
  Loop::Run(1);
  EXPECT_EQ(calls.size(), 3u);
}

TEST(Timer, FollowsItsClockAndItsCancelFlag) {
  const auto start = [](std::string name, TimerOptions options) {
    options.duration = 0.1f;
    options.onComplete = [name] { calls.push_back(fmt::format("{} {}", name, Clock::Frame())); };
    Timer::Register(options);
  };
  const Timer::TimerManager& manager = Timer::TimerManager::Instance();
  // Other timers may be waiting already, so only the growth by three is checked.
  const size_t pending = manager._timersToAdd.size();
  start("cancelled", {});
  start("game", {.canCancelByAll = false});
  start("real", {.usesRealTime = true, .canCancelByAll = false});
  EXPECT_EQ(manager._timersToAdd.size(), pending + 3) << "the manager's next pass takes them in";
  // Reaches timers the manager has not taken in yet. Only the first kept the default flag, so only
  // that one goes.
  Timer::CancelAllRegisteredTimers();
  Clock::SetTimeScale(0);
  Loop::Run(1);
  EXPECT_TRUE(manager._timersToAdd.empty());
  Clock::SetTimeScale(2);
  Loop::Run(1);
  // At 60 frames a second 0.1 s is 6 frames, which the real clock counts even at scale 0. The game
  // timer stands still for the first 60 frames, then needs 3 at double speed: 63.
  EXPECT_THAT(calls, ElementsAre("real 6", "game 63"));
}

TEST(Timer, AnOwnerGoneBeforeItsTimerCountsAsNone) {
  const Ref<Node> freed = Node::Create("freed"), later = Node::Create("later");
  const Held<Node> kept = Node::Create("kept");
  freed->Destroy();
  kept->Destroy();
  Loop::Step();
  ASSERT_FALSE(freed.InMemory());
  ASSERT_TRUE(kept.InMemory());

  for (const auto& [name, owner] : {std::pair<std::string, Owner>{"freed", freed}, {"kept", kept}, {"later", later}}) {
    Timer::RegisterOnComplete(0.1f, owner, [name] { calls.push_back(name); });
  }
  // Unlike the other two, this owner goes after its timer was registered, and takes the timer with
  // it.
  later->Destroy();
  Loop::Run(1);
  EXPECT_THAT(calls, ElementsAre("freed", "kept"));
}

TEST(Timer, TheManagerOutlivesSceneChangesAndTakesItsTimersWhenItGoes) {
  const auto note = [](std::string what) { return [what] { calls.push_back(what); }; };
  Timer::RegisterOnComplete(0.1f, kNoOwner, note("first"));
  const Ref<Node> host = Scene::Find(Timer::TimerManager::kNodeName);
  ASSERT_TRUE(host);
  EXPECT_EQ(host->Parent(), Scene::Root());
  EXPECT_EQ(host->LocalPosition(), Timer::TimerManager::kPlace);
  Scene::Load("");
  Loop::Run(0.5);
  EXPECT_THAT(calls, ElementsAre("first"));
  EXPECT_EQ(Scene::Find(Timer::TimerManager::kNodeName), host);

  Timer::RegisterOnComplete(0.1f, kNoOwner, note("lost"));
  host->Destroy();
  // The manager goes in this frame, and the timer "lost" with it. The next registration then has
  // to make a new one.
  Loop::Step();
  Timer::RegisterOnComplete(0.1f, kNoOwner, note("second"));
  EXPECT_FALSE(host);
  EXPECT_TRUE(Scene::Find(Timer::TimerManager::kNodeName)) << "made again";
  Loop::Run(0.5);
  EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST(Timer, ALoopMadeOneShotEndsWithItsPeriod) {
  const Timer timer =
      Timer::Register({.duration = 0.5f, .onComplete = [] { calls.push_back("period"); }, .isLooped = true});
  Loop::Run(1.2);
  EXPECT_TRUE(timer.IsLooped());
  timer.SetLooped(false);
  Loop::Run(1);
  // Periods end at 0.5 and 1 s. The loop is switched off at 1.2 s, so the period under way still
  // ends at 1.5 s and no fourth follows.
  EXPECT_THAT(calls, ElementsAre("period", "period", "period"));
  EXPECT_TRUE(timer.IsCompleted());
}

}  // namespace
}  // namespace tovik
