#include "level_screens/robot/regular_robot_tester.h"

#include "engine/storage/data_folder.h"
#include "engine/ui/text.h"
#include "level_screens/info_view/game_info_view.h"
#include "level_screens/level_scene/board_taps.h"
#include "player/hall_facade/hall_facade.h"
#include "player/words/word.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/level/level_loader.h"

namespace tovik {
namespace {

constexpr int kGamesPerLevel = 20;
constexpr float kSpeed = 50;
constexpr int kFramesBeforeFirstMove = 60, kFramesBetweenMoves = 10;

/// What lasts from game to game while the robot runs.
struct Series {
  int level = 0;
  int games = 0;
  std::string values;
};
std::optional<Series> series;

std::string BoardLine() {
  std::string line;
  for (const Ref<Slot> cell : LevelManager::slots) {
    const int bit = cell->IsEmpty() ? 0 : cell->ShapeBit();
    line += bit < 0 ? fmt::format("{}|", bit) : fmt::format("{:x}|", bit);
  }
  return line + '\n';
}

void EnterNextGame() {
  LevelLoader::forcedMainLevel = series->level;
  HallFacade::EnterGame({true, LoadingType::defaultType});
}

}  // namespace

TOVIK_COMPONENT(RegularRobotTester);

bool RegularRobotTester::IsRunning() { return series.has_value(); }

void RegularRobotTester::ChangeRobotStatus() {
  if (series) return Stop();
  series = {.level = Game().level->GetLevelIndex()};
  Clock::SetTimeScale(kSpeed);
  EnterNextGame();
}

void RegularRobotTester::Stop() {
  series.reset();
  LevelLoader::forcedMainLevel.reset();
  Clock::SetTimeScale(1);
  isPlaying = Game().isRobotPlaying = false;
}

void RegularRobotTester::OnSceneInit() {
  if (!series) return;
  Game().isRobotPlaying = true;
  Game().currentLevel = series->level;
  SeedRandom(1);
}

void RegularRobotTester::OnGameStart() {
  if (Game().isRobotPlaying) Game().infoView->currentLabel->SetText(Word::Format("GS_left_title", series->level));
}

void RegularRobotTester::OnPlayStart(const Args&) {
  isPlaying = Game().isRobotPlaying;
  delta = -kFramesBeforeFirstMove;
}

void RegularRobotTester::OnUpdate() {
  const GameLevelScene& game = Game();
  if (!isPlaying || ++delta <= kFramesBetweenMoves) return;
  if (game.IsSwallowing() || !game.enableForGroup || game.isBusy) return;
  if (FallManager::IsBusy() || FallManager::HasTouchedItems()) return;
  delta = 0;
  Move();
}

void RegularRobotTester::Move() {
  LevelManager::UpdateGroups();
  Slots candidates;
  std::ranges::copy_if(LevelManager::slots, std::back_inserter(candidates), [](Ref<Slot> cell) {
    return cell->IsNormalItem() || !LevelManager::GetGroupBySlot(cell).empty();
  });
  if (!candidates.empty()) Game().Topic<BoardTaps>().OnTouchEnd(Random().Pick(candidates));
}

void RegularRobotTester::OnGameFinish() {
  if (!std::exchange(isPlaying, false)) return;
  series->values += BoardLine();
  if (++series->games < kGamesPerLevel) return EnterNextGame();

  Guarded("the robot's results", [] {
    DataFolder::Write(fmt::format("regularRobotResult/{}_results", series->level), series->values + '\n');
  });
  series = {.level = series->level + 1};
  if (LevelLoader::ShippedLevelData(series->level)) return EnterNextGame();
  Stop();
  HallFacade::EnterGame({true, LoadingType::defaultType});
}

}  // namespace tovik
