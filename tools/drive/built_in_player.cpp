#include "tools/drive/built_in_player.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/hit_test.h"
#include "framework/views/base_window.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"
#include "tools/drive/board_driver.h"
#include "tools/drive/driver.h"
#include "tools/drive/move_judge.h"

namespace tovik {
namespace {

/// How long a board without a move may take to shuffle itself into one.
constexpr double kShuffleSeconds = 10;
/// Taps in a row that may spend no move before the game counts as stuck.
constexpr int kMaxIdleTaps = 20;
/// The time to read a tutorial's tip.
constexpr double kReadingSeconds = 0.7;

/// Taps where the hand points, or anywhere for a plain tip. False when no tutorial step is showing.
bool FollowTutorial(Ref<Node> tutorial) {
  if (!tutorial || !tutorial->IsActiveSelf()) return false;
  Loop::Run(kReadingSeconds);
  const Ref<Node> hand = tutorial->FindDeep("hand", Search::Active);
  Driver().Tap(Camera::WorldToScreen(hand ? hand->Position() : Vec3()));
  return true;
}

/// Closes a window that lies over the board, or waits a moment for it to go. False when there is none.
bool DeclineOffer() {
  const Ref<Node> cover = HitTest(Screen::Size() / 2);
  const Ref<BaseWindow> window = cover ? cover->GetInParents<BaseWindow>() : nullptr;
  if (!window) return false;
  const Ref<Node> close = window->node->FindDeep("closeButton", Search::Active);
  if (const std::optional<Vec2> point = close ? Driver::PointToTap(close) : std::nullopt) Driver().Tap(*point);
  Loop::Run(1);
  return true;
}

}  // namespace

bool BuiltInPlayer::PlayToEnd() {
  const GameLevelScene& scene = BoardDriver::Scene();
  for (int idleTaps = 0;;) {
    BoardDriver::Settle();
    if (scene.IsFinish()) return CollectionManager::Instance()->CheckSuccess();
    if (++idleTaps > kMaxIdleTaps) {
      const Ref<Node> cover = HitTest(Screen::Size() / 2);
      throw std::runtime_error(
          fmt::format("taps spend no move{}\n{}", cover ? " under " + cover->Path() : "", BoardDriver::Describe()));
    }
    const int movesBefore = scene.MovesUsed();
    if (!DeclineOffer() && !FollowTutorial(scene.newGuide)) MakeMove();
    if (scene.MovesUsed() != movesBefore) idleTaps = 0;
  }
}

void BuiltInPlayer::MakeMove() {
  const GameLevelScene& scene = BoardDriver::Scene();
  if (scene.moveCount <= 0) return Loop::Run(1);
  const Slots cells = BoardDriver::TappableCells();
  if (cells.empty()) {
    if (Loop::RunUntil([&] { return scene.IsFinish() || !BoardDriver::TappableCells().empty(); }, kShuffleSeconds))
      return;
    throw std::runtime_error("there is nothing to tap\n" + BoardDriver::Describe());
  }

  const MoveJudge judge;
  Ref<Slot> best;
  float bestWorth = 0;
  for (const Ref<Slot> cell : cells) {
    const float worth = judge.WorthOfTap(cell) + whim.Float(0, 0.3f);
    if (best && worth <= bestWorth) continue;
    best = cell;
    bestWorth = worth;
  }
  BoardDriver::TapCell(best->X, best->Y);
}

}  // namespace tovik
