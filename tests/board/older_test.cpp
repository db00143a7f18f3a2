/*
 * Sends a batch of collected pieces to one target and checks their delays and their arrival. The
 * manager must exist before pieces register with it, and it hands out the delays on the next step,
 * so they are read after that.
 */
#include "board/older/collect_animation.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

using OlderFlights = LevelTest;

TEST_F(OlderFlights, ABatchIsStaggeredFromTheTargetsSideAndArrives) {
  Start("| r r\n| r r");
  Node::Create("manager")->Add<Script::GamePlay::Animations::CollectManager>();
  const Vec3 target{4, 5};
  std::vector<Ref<Script::GamePlay::Animations::CollectAnimation>> flights;
  for (const Ref<Slot> cell : {Cell(1, 0), Cell(0, 0), Cell(0, 1)}) {
    // The reference is copied out, so it stays good when the vector grows.
    const auto flight =
        flights.emplace_back(Node::Create("piece")->Add<Script::GamePlay::Animations::CollectAnimation>());
    flight->Prepare(&LevelManager::CurrentLevel(), GoalTypeOf("SolidColor2"), {}, cell).TargetPosition = target;
    flight->node->SetPosition(cell->Position());
    Script::GamePlay::Animations::CollectManager::Instance->Register(flight);
  }
  Loop::Step();
  // Column 1 is nearer to the target's x of 4 and waits 0, while column 0 waits 1. Row 0 waits 0
  // and row 1 waits 1.
  EXPECT_EQ(Vec2(flights[0]->XDelay, flights[0]->YDelay), Vec2(0, 0));
  EXPECT_EQ(Vec2(flights[2]->XDelay, flights[2]->YDelay), Vec2(1, 1));

  const Vec3 before = flights[0]->node->Position();
  for (const auto flight : flights) flight->StartAnimation();
  Loop::Run(1);
  EXPECT_EQ(flights[0]->node->Position(), before) << "the piece's own start only waits a frame";

  // The flight itself is run by the shared solidColor animation, which takes the piece as its
  // argument.
  for (const auto flight : flights) Script::GamePlay::Animations::CollectAnimation::solidColor->StartAnimation(flight);
  Loop::Run(2);
  for (const auto flight : flights) {
    EXPECT_LT(Distance(flight->node->Position(), target), 0.01);
    EXPECT_EQ(flight->GoalType, 0);
  }
}

}  // namespace
}  // namespace tovik
