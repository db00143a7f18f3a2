/*
 * Checks tweens, sequences and animation clips by stepping the clock and reading a node's position
 * and scale. Callbacks write their names into one list, so the tests can compare the order in
 * which things happened as well as where the node ended.
 */
#include "engine/engine.h"

namespace tovik {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
 protected:
  // The callback keeps its own copy of the text but writes into the fixture, so it must not run
  // after the test has ended.
  Action Note(std::string what) {
    return [this, what] { calls.push_back(what); };
  }
  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Node::Create("node");
  std::vector<std::string> calls;
};

TEST_F(TweenTest, EveryEaseIsContinuousAndEndsOnTimeAndOnTarget) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05) << i;

    // The delay and the duration add up to 0.4 s, so the tween is still active one step earlier.
    // The target changes with each ease, so a value left by the last round cannot pass.
    const Tween move = tween::LocalMoveX(node, i + 0.1f, 0.3f).SetEase(ease).SetDelay(0.1f);
    Loop::Run(0.4 - Clock::kStep);
    EXPECT_TRUE(move.IsActive());
    Loop::Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(X(), i + 0.1f);
  }
}

TEST_F(TweenTest, OneLongStepCallsBackInTimeOrder) {
  tween::Sequence()
      .Append(tween::LocalMoveX(node, 4, 0.4f).SetEase(Ease::Linear).OnComplete(node, Note("moved")))
      .Join(tween::Scale(node, 2, 0.1f).OnComplete(node, Note("scaled")))
      .InsertCallback(0.2f, node, [this] { calls.push_back(fmt::format("at {:.1f}", X())); })
      .AppendInterval(0.1f)
      .Append(tween::LocalMoveX(node, 1, 0.1f).SetRelative())
      .AppendCallback(node, Note("last"))
      .OnComplete(node, Note("done"));
  // The scaled step has to cover the whole 0.6 s: the move, the pause of 0.1 s and the relative
  // move, which ends at 4 + 1 = 5.
  Clock::SetTimeScale(50);
  Loop::Step();
  EXPECT_THAT(calls, ElementsAre("scaled", "at 2.0", "moved", "last", "done"));
  EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, SequencesLoopAndYoyo) {
  const auto there = [&] {
    node->SetLocalX(0);
    return tween::Sequence()
        .Append(tween::LocalMoveX(node, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(node, Note("half"))
        .Append(tween::LocalMoveX(node, 2, 0.5f).SetEase(Ease::Linear));
  };
  there().SetLoops(2);
  Loop::Run(1.25);
  EXPECT_NEAR(X(), 0.5, 1e-3);
  Loop::Run(0.75);
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(calls.size(), 2u);

  there().SetLoops(3, LoopMode::Yoyo);
  // A round lasts 1 s. At 1.5 s the second round is halfway back at 1, at 2.25 s the third is a
  // quarter of the way out at 0.5, and the odd number of rounds ends at 2.
  for (const float expected : {1.5f, 1.f, 0.5f, 2.f}) {
    Loop::Run(0.75);
    EXPECT_NEAR(X(), expected, 1e-3);
  }
}

TEST_F(TweenTest, KillingByTargetSparesTheCallbacksOfSequences) {
  tween::LocalMoveX(node, 1, 1).OnComplete(node, Note("killed"));
  // This sequence has no target of its own, so it outlives the kill and still completes, though
  // the move inside it is gone and y stays 0.
  tween::Sequence().Append(tween::LocalMoveY(node, 1, 1)).OnComplete(node, Note("sequence"));
  tween::Sequence().AppendCallback(node, Note("targeted")).SetTarget(node);
  tween::Kill(node);
  Loop::Run(2);
  EXPECT_THAT(calls, ElementsAre("sequence"));
  EXPECT_EQ(node->LocalPosition(), Vec3());
}

TEST_F(TweenTest, ADestroyedTargetStillCompletes) {
  tween::Scale(node, 2, 1).OnComplete(kNoOwner, Note("done"));
  tween::Spin(node, 360, 1).SetLoops(Tween::kForever);
  node->Destroy();
  Loop::Run(1);
  EXPECT_THAT(calls, ElementsAre("done"));
  // The endless spin has no finish of its own, so a count of zero shows that it ended with its
  // node.
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, PathsPassTheirPointsAndShakesReturn) {
  tween::LocalPath(node, {{1, 1}, {2, 0}}, 1).SetEase(Ease::Linear);
  // The two legs are equally long, so half of the time leads to the middle point.
  Loop::Run(0.5);
  EXPECT_LT(Distance(node->LocalPosition(), {1, 1}), 0.01);
  tween::Complete(node);
  tween::Shake(node, 1, {1, 1});
  Loop::Run(0.1);
  EXPECT_GT(Distance(node->LocalPosition(), {2, 0}), 0.5);
  Loop::Run(1);
  EXPECT_EQ(node->LocalPosition(), Vec3(2, 0));

  // A shaken scale comes back too, and leaves the game's own generator alone.
  Rng untouched = Random();
  tween::ShakeScale(node, 1, {0.5, 0.5});
  Loop::Run(0.1);
  EXPECT_GT(Distance(node->Scale(), {1, 1, 1}), 0.4);
  Loop::Run(1);
  EXPECT_EQ(node->Scale(), Vec3(1, 1, 1));
  EXPECT_EQ(untouched.Next(), Random().Next());
}

TEST_F(TweenTest, ClipsMoveFromRestAnnounceEventsAndChain) {
  ClipSet::Define("sample_arm", R"(
    <Clips>
      <Clip name="rest" length="1" loop="true"/>
      <Clip name="wave" length="1" next="rest">
        <Track node="arm" ease="Linear" move="0: 0 0; 1: 10 0"/>
        <Event time="0.5" name="top"/>
      </Clip>
    </Clips>)");
  const Ref<Node> figure =
      Template::FromText(R"(<Animator clips="sample_arm"><Node name="arm" pos="5 0"/></Animator>)").Instantiate();
  const Ref<Animator> animator = figure->Get<Animator>();
  // From here X() reads the arm, since it goes through the fixture's node.
  node = figure->Find("arm");
  animator->onEvent.Add(node, [this](const ClipEvent& event) { calls.push_back(event.name); });

  animator->Play("wave", node, Note("ended"));
  Loop::Run(0.5);
  // Track values are added to the rest position: half of 10 on top of 5 gives 10. When the clip
  // gives way to rest, the arm returns to 5.
  EXPECT_NEAR(X(), 10, 1e-3);
  Loop::Run(0.5);
  EXPECT_THAT(calls, ElementsAre("top", "ended"));
  EXPECT_EQ(animator->CurrentClip(), "rest");
  EXPECT_EQ(X(), 5);

  animator->Play("nonesuch");
  EXPECT_EQ(Errors::Take().size(), 1u);
}

}  // namespace
}  // namespace tovik
