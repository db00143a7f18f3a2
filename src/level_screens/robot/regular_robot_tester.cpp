/*
 * Plays a series of games without a player and collects the final boards. Each level scene has its
 * own robot component, so what must outlast a scene is kept outside it: the static running flag
 * and the file's series record. Entering a game brings up a scene whose robot takes the level
 * over, starts tapping when play starts, and at the finish records the board and enters the next
 * game. Switching off clears the shared state, the forced level and the time scale together.
 */
#include "level_screens/robot/regular_robot_tester.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/text.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/info_view/game_info_view.h"
#include "level_screens/level_scene/board_taps.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "player/document/user_info_model.h"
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
/// Group keys 1 to 6 are the cube colours.
constexpr int kCubeColors = 6;

/// What lasts from game to game while the robot runs.
struct Series {
  int level = 0;
  /// The game being played on the level, from 1.
  int count = 1;
  /// A board line for each game played on the level.
  std::string values;
};
Series series;

std::string BoardLine() {
  std::string line;
  for (const Ref<Slot> cell : LevelManager::slots) {
    const int bit = cell->IsEmpty() ? 0 : cell->ShapeBit();
    // Colours and kinds are easier to read in hex, so a bit of 0x300 gives "300|", an empty cell
    // "0|" and a bit of -1 "-1|".
    line += bit < 0 ? fmt::format("{}|", bit) : fmt::format("{:x}|", bit);
  }
  return line + '\n';
}

void EnterNextGame() {
  LevelLoader::forcedMainLevel = series.level;
  HallFacade::EnterGame({true, LoadingType::defaultType});
}

}  // namespace

TOVIK_COMPONENT(RegularRobotTester);

Ref<RegularRobotTester> RegularRobotTester::Instance() {
  if (!GameFacade::InstanceScene) return nullptr;
  return GameFacade::InstanceScene->node->Get<RegularRobotTester>();
}

void RegularRobotTester::ChangeRobotStatus() {
  if (isRunning) return Stop();
  // The flag is set before the game is entered, because the new scene's OnSceneInit reads it to
  // decide whether the robot takes part.
  isRunning = true;
  series = {.level = UserInfoModel::Instance().currentLevel()};
  Clock::SetTimeScale(kSpeed);
  EnterNextGame();
}

void RegularRobotTester::Stop() {
  isRunning = false;
  series = {};
  LevelLoader::forcedMainLevel.reset();
  Clock::SetTimeScale(1);
  isPlaying = Game().isRobotPlaying = false;
}

void RegularRobotTester::OnSceneInit() {
  if (isRunning) InitRobot();
}

void RegularRobotTester::InitRobot() {
  Game().isRobotPlaying = true;
  Game().currentLevel = series.level;
  SeedRandom(1);
}

void RegularRobotTester::OnGameStart() {
  if (Game().isRobotPlaying) Game().infoView->currentLabel->SetText(Word::Format("GS_left_title", series.level));
}

void RegularRobotTester::OnPlayStart(const std::optional<std::map<int, int>>&) {
  if (Game().isRobotPlaying) StartRobot();
}

void RegularRobotTester::StartRobot() {
  isPlaying = true;
  delta = -kFramesBeforeFirstMove;
  result.clear();
}

void RegularRobotTester::StopRobot() { isPlaying = false; }

void RegularRobotTester::OnUpdate() {
  const GameLevelScene& game = Game();
  // Counting from -60, the first move can come on the 71st frame, when delta reaches 11; later
  // ones come 11 frames apart at the earliest. The count runs on while the board is busy, so an
  // overdue move is made on the first free frame.
  if (!isPlaying || ++delta <= kFramesBetweenMoves) return;
  if (game.IsSwallowing() || !game.enableForGroup || game.GetIsBusy()) return;
  if (FallManager::IsBusy() || FallManager::HasTouchedItems()) return;
  delta = 0;
  Move();
}

void RegularRobotTester::Move() {
  LevelManager::UpdateGroups();
  // Every cell of a group has its chance, colour by colour, and then every booster has one.
  Slots candidates;
  for (int color = 1; color <= kCubeColors; ++color) {
    for (const Slots& group : LevelManager::Groups()) {
      if (group.size() < 2 || group.front()->IsNormalItem() || group.front()->ShapeBit() >> 8 != color) continue;
      // Adding cells and not groups weights the draw by size: with a group of five and one booster
      // there are six targets, and the group is tapped five times in six.
      candidates.insert(candidates.end(), group.begin(), group.end());
    }
  }
  for (const Ref<Shape> booster : LevelManager::GetAllItemsInMap()) candidates.push_back(booster->slot);
  if (candidates.empty()) return;

  const int index = Random().Int(static_cast<int>(candidates.size()));
  const Ref<Slot> target = candidates[index];
  const std::string line = fmt::format("{} targets and select {} {}\n", candidates.size(), index, target->node->name);
  result += line;
  DevLog::Write(line);
  Game().Topic<BoardTaps>().OnTouchEnd(target);
}

void RegularRobotTester::OnGameFinish() {
  if (!isPlaying) return;
  DevLog::Write("robot result=======>\n" + result);
  series.values += BoardLine();
  // Clearing isPlaying before the next game is entered makes a second call for this game return at
  // the top.
  StopRobot();
  // The count starts at 1, so the 20th finish raises it to 21 and falls through to the writing of
  // the file.
  if (++series.count <= kGamesPerLevel) return EnterNextGame();

  Guarded("the robot's results",
          [] { DataFolder::Write(fmt::format("regularRobotResult/{}_results", series.level), series.values + '\n'); });
  // This must follow the writing, since it empties the collected boards and moves on to the next
  // level's number.
  series = {.level = series.level + 1};
  if (LevelLoader::ShippedLevelData(series.level)) return EnterNextGame();
  // No data exists for the next level, so the series ends. Stopping first drops the forced level
  // and the running flag, and the game entered next is an ordinary one.
  Stop();
  HallFacade::EnterGame({true, LoadingType::defaultType});
}

}  // namespace tovik
