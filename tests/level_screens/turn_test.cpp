/*
 * Checks when the player may act on the board and how a level's last moves are judged. A test
 * writes its board as text, starts it through the LevelTest fixture, taps cells and lets the loop
 * run before it reads the game's state. Row 0 is the bottom row of that text, and a level without
 * a moves line starts with 30. Two more tests let a random player loose on the layouts in kBoards,
 * one of them comparing a run that builds draw lists with one that does not.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/play.h"
#include "level_screens/level_scene/move_counter.h"
#include "level_screens/win/win_sequence.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

using Turn = LevelTest;

TEST_F(Turn, WhileThingsFallOnlyGroupsOutOfTheirWayCanBeTapped) {
  // The tap on the red pair takes 30 moves to 29 and sets columns 0 and 1 falling. Columns 2 and 3
  // stay put, so the yellow pair in column 2 can still be spent for 28, while the taps at 0:1 and
  // 3:2 cost nothing.
  Start(R"(| g g y bo
           | y b y bo
           | r r b b)");
  Tap(0, 0);
  Loop::Run(0.1);
  Tap(0, 1);
  Tap(3, 2);
  EXPECT_EQ(Game().moveCount, 29) << "neither the falling group nor the pair of boosters";
  Tap(2, 2);
  EXPECT_EQ(Game().moveCount, 28);
  Settle();
}

TEST_F(Turn, ATouchThatBeganOverTheInterfaceNeverReachesTheBoard) {
  Start("| r r");
  const Vec2 point = Camera::WorldToScreen(Cell(0, 0)->Position());
  // Swallowing is on for the press and off again before the release, so a move counted here would
  // mean that the release alone decides.
  Game().SetSwallow(true);
  Input::PointerDown(point);
  Loop::Run(0.1);
  Game().SetSwallow(false);
  Input::PointerUp(point);
  Loop::Run(0.1);
  EXPECT_EQ(Game().moveCount, 30);
}

TEST_F(Turn, InputStaysBlockedWhileAnyHoldKeepsItAndAForgottenHoldLetsTheNextFallFreeIt) {
  Start("| r r g g");
  ASSERT_FALSE(Game().IsSwallowing());
  MoveHold climb = FallManager::HoldInput("climb"), rays = FallManager::HoldInput("rays");
  EXPECT_TRUE(Game().IsSwallowing());
  MoveHold stop = FallManager::StopFall("booster");
  // The fall starts again while climb and rays are both still held, so this must not free input.
  FallManager::StartFall(stop);
  FallManager::FreeInput(climb);
  EXPECT_TRUE(Game().IsSwallowing()) << "the rays still hold it";
  FallManager::FreeInput(rays);
  EXPECT_FALSE(Game().IsSwallowing());

  // The argument reads the other way round from IsSwallowing: false blocks input and true gives it
  // back.
  FallManager::SetCanSwallow(false);
  EXPECT_TRUE(Game().IsSwallowing());
  FallManager::SetCanSwallow(true);
  EXPECT_FALSE(Game().IsSwallowing());

  { const MoveHold forgotten = FallManager::HoldInput("forgotten"); }
  // The hold went out of scope without FreeInput and still blocks. The stop and start of the fall
  // that follow are what clears it.
  EXPECT_TRUE(Game().IsSwallowing());
  stop = FallManager::StopFall("booster");
  FallManager::StartFall(stop);
  EXPECT_FALSE(Game().IsSwallowing());
  EXPECT_EQ(FallManager::Unfinished(), "");
}

TEST_F(Turn, ATapOnABoosterKeepsTheTurnBusyUntilTheBoardRestsAndAPlainGroupDoesNot) {
  // A pair leaves the phase at Playing, while the rh piece and the group of five hold it at
  // Resolving until the board has settled.
  for (const auto& [board, busy] : {std::pair{"| r r g g", false}, {"| rh g y b", true}, {"| r r r r r", true}}) {
    SCOPED_TRACE(board);
    Start(board);
    Tap(0, 0);
    EXPECT_EQ(Game().moveCount, 29);
    EXPECT_EQ(Game().GetIsBusy(), busy);
    EXPECT_EQ(Game().Phase(), busy ? TurnPhase::Resolving : TurnPhase::Playing);
    Settle();
    EXPECT_FALSE(Game().GetIsBusy());
  }
}

TEST_F(Turn, TheLastMoveWinsIfItMeetsTheGoalsAndElseLoses) {
  for (const bool wins : {true, false}) {
    // The pair removes two red cubes, so a goal of 2 is met and a goal of 3 falls one short. In
    // the losing case RunUntil uses up its 2 seconds and returns false.
    Start(fmt::format("moves 1\ngoals redcube={}\n| r r g g", wins ? 2 : 3));
    Move(0, 0);
    EXPECT_TRUE(Game().IsFinish());
    EXPECT_EQ(Loop::RunUntil([] { return Game().Topic<WinSequence>().HasWon(); }, 2), wins);
  }
}

TEST_F(Turn, TheLastMoveIsJudgedOnlyOnceTheLastHoldOnItHasGoneThoughNothingFallsThen) {
  Start("moves 1\ngoals redcube=3\n| r r g g\n| g g r r");
  // This hold outlasts the fall that the green pair in the bottom row sets off, and the verdict
  // has to wait for its release. The tap collects no red, so that verdict is a loss.
  MoveHold reserved = Cell(2, 1)->RejectsFallInside("in the test");
  Tap(0, 0);
  Loop::Run(3);
  EXPECT_FALSE(Game().IsFinish()) << FallManager::Unfinished();
  reserved.Release();
  EXPECT_TRUE(Loop::RunUntil([] { return Game().IsFinish(); }, 2));
  EXPECT_FALSE(Game().Topic<WinSequence>().HasWon());
}

TEST_F(Turn, InputIsFreedOnlyByTheFallManagerAndNeverPastAHold) {
  Start("| r r g g\n| g g r r\n| r g r g");
  NoShuffles();
  Settle();
  MoveHold mine = FallManager::HoldInput("in the test");
  EXPECT_TRUE(Game().IsSwallowing());
  LevelManager::ShuffleAllCubes(true);
  EXPECT_TRUE(LevelManager::IsInShuffle());
  Loop::Run(2);
  EXPECT_FALSE(LevelManager::IsInShuffle());
  EXPECT_TRUE(Game().IsSwallowing()) << "the end of a shuffle frees input only when no other hold keeps it";
  SendNotification(NOTICE_CHANGE_SWALLOW, false);
  EXPECT_TRUE(Game().IsSwallowing()) << "the notice tells, it does not set";
  FallManager::FreeInput(mine);
  EXPECT_FALSE(Game().IsSwallowing());
}

TEST_F(Turn, TheLastFiveMovesAreAnnouncedAndShownInRedUntilMoreAreGranted) {
  Start("moves 6\n| r r g g");
  MoveCounter& counter = Game().Topic<MoveCounter>();
  // What is compared is the label and not its number: at the end it equals this one again,
  // although it then shows 10 moves instead of 6.
  const auto normal = counter.MoveText();
  Move(0, 0);
  EXPECT_TRUE(Heard("UI_last_5_moves"));
  EXPECT_NE(counter.MoveText(), normal);

  // One move of 6 is spent and 5 are granted, which gives 10. The grant leaves the count of used
  // moves at 1.
  counter.UpdateMoves(5, true);
  SendNotification(NOTICE_ADD_MOVES_COMPLETE_ANI);
  EXPECT_EQ(counter.MoveText(), normal);
  EXPECT_EQ(Game().moveCount, 10);
  EXPECT_EQ(Game().MovesUsed(), 1);
}

// The order matters, since the drawing test picks the second board by its index.
constexpr std::string_view kBoards[] = {
    R"(colors r g
       | . . . . . . .
       | . . . . . . .
       | . . . . . . .
       | . . . . . . .
       | . . . . . . .)",
    R"(colors r g b
       group 3 drop=12 rh rv bo dr dg
       | # . . . . . . . #
       | . . . . # . . . .
       | . # . . . . . # .
       | . . . # . # . . .
       | . . . . . . . . .
       | # # . . # . . # #
       | . . . . . . . . .)",
    R"(colors y r b g p o
       | . . .
       | . . .
       | . # .)",
};

using RandomPlayer = LevelTest;

TEST_F(RandomPlayer, FindsTheBoardAtRestAfterEveryMove) {
  // The seed runs on across the boards: the first is played with 1 and 2, the last with 5 and 6.
  // The trace names the seed before it is raised, so a failure can be replayed with the number
  // shown.
  for (uint64_t seed = 1; const std::string_view board : kBoards) {
    for (const bool impatient : {false, true}) {
      SCOPED_TRACE(fmt::format("seed {}", seed));
      Start(fmt::format("moves 200\n{}", board));
      PlayRandomly(20, seed++, impatient);
      EXPECT_GE(Game().MovesUsed(), 10);
    }
  }
}

TEST_F(RandomPlayer, PlaysTheSameGameWithAndWithoutDrawing) {
  // The first start sets a seed of its own.
  Start("| r r");
  const auto play = [this] {
    // Seeding comes before Start, so that whatever Start draws at random repeats as well.
    SeedRandom(7);
    Start(kBoards[1]);
    const int firstFrame = Clock::Frame();
    PlayRandomly(6, 7, true);
    return fmt::format("{}{} points in {} frames", Board(), score, Clock::Frame() - firstFrame);
  };
  const std::string blind = play();
  // Registered only after the first run, so that play() runs once without drawing and once with
  // it. The callback shares ownership of the list and keeps it alive between frames.
  Loop::EachFrame(Phase::Layout, [list = std::make_shared<DrawList>()] { list->Build(Screen::kDesignSize, false); });
  EXPECT_EQ(play(), blind);
}

}  // namespace
}  // namespace tovik
