/*
 * Starts a level in the game's own scene, taps and prints its board, and tells when it is at rest.
 * A level text is completed with defaults and compiled, then opened as a document; the other
 * methods work on the scene and slots that this leaves behind. One function, Unrest, judges
 * whether the board rests, and the waiting and the error texts build on it. The board itself lives
 * in LevelManager, so there is one running level at a time.
 */
#include "tools/drive/board_driver.h"

#include "board/boosters/rocket.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/constants/notices/play.h"
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/level/level_source.h"
#include "rules/mascot/tovik_skill_collect.h"
#include "rules/resources/resource_manager.h"
#include "shell/login/shell_facade.h"
#include "tools/drive/returning_player.h"

namespace tovik {
namespace {

// Looks for each keyword with the space after it: a text with "moves 12" gets no "moves 30", but
// still the other two lines if it lacks them. The defaults go in front of the text.
std::string WithDefaults(std::string_view text) {
  std::string defaults;
  for (const std::string_view line : {"moves 30\n", "stars 1000 20000 40000\n", "goals orangecube=999\n"}) {
    if (text.find(line.substr(0, line.find(' ') + 1)) == text.npos) defaults += line;
  }
  return defaults + std::string(text);
}

void MakePlayerAt(int mainLevel) {
  // The player is made only when there is no user model yet. Later starts keep that player and
  // change just the level.
  if (!GetModel(ModelName::kUserInfo)) {
    MakeReturningPlayer(mainLevel);
    ShellFacade::Init();
  }
  GetModelData(ModelName::kUserInfo)["server"].Set("currentLevel", mainLevel);
}

std::string TokenOf(const Slot& cell) {
  // Indexed by colour number, with a blank at 0, so that number 1 is 'y'.
  constexpr std::string_view kColors = " yrbgpo";
  // Empty cells and walls must return first, because the cases below read the shape.
  if (cell.IsEmpty()) return "_";
  if (cell.IsWall()) return "#";
  const int bit = cell.ShapeBit();
  if (cell.IsBall()) return {kColors[Util::ColorNumberByBit(bit)]};
  if (cell.shape->typeBit == Const::ITEM_DISCO) return {'d', kColors[Util::ColorNumberByBit(bit)]};
  if (bit == Const::ITEM_BOMB) return "bo";
  if (const Ref<Rocket> rocket = cell.shape.As<Rocket>()) {
    return rocket->direction == Rocket::Direction::Horizontal ? "rh" : "rv";
  }
  return fmt::format("{:x}", bit);
}

std::string_view LockTokenOf(const Slot& cell) {
  if (!cell.lockNode) return "";
  return cell.lockNode->bit == Const::LOCK_BUBBLE ? "*" : cell.lockNode->bit == Const::LOCK_FRAME ? "+" : "@";
}

}  // namespace

void BoardDriver::StartLevel(std::string_view text, int mainLevel) {
  StartDocument(LevelSource::Compile(WithDefaults(text)), mainLevel);
}

void BoardDriver::StartDocument(const Json& document, int mainLevel) {
  MakePlayerAt(mainLevel);
  LevelLoader::SetTestLevel(document);
  GameFacade::Instance().Start({true, LoadingType::defaultType}, {});
  // Gives the scene a tenth of a second to fill the slots. If there are none after that, the start
  // has failed.
  Loop::Run(0.1);
  if (LevelManager::slots.empty()) throw std::runtime_error("the level did not start");
  SendNotification(NOTICE_STAET_ANI_FINISH);
}

GameLevelScene& BoardDriver::Scene() {
  // Kept between calls to save the search, which runs again only while the reference is empty.
  static Ref<GameLevelScene> scene;
  if (!scene) scene = tovik::Scene::FindComponent<GameLevelScene>();
  if (!scene) throw std::runtime_error("no level is running");
  return *scene;
}

Ref<Slot> BoardDriver::Cell(int column, int row) {
  const Ref<Slot> cell = LevelManager::GetSlot(column, row);
  if (!cell) throw std::out_of_range(fmt::format("the board has no cell {} {}", column, row));
  return cell;
}

void BoardDriver::TapCell(int column, int row) {
  Input::Tap(Camera::WorldToScreen(Cell(column, row)->Position()));
  // The touch is looked at only after a step, so at least one frame runs, and the loop stops in
  // the frame that ends the touch.
  do {
    Loop::Step();
  } while (Input::Touch() != TouchPhase::Ended);
}

Slots BoardDriver::TappableCells() {
  Slots cells;
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->IsDock()) continue;
    // A normal item counts by itself, any other cell only if a group is found for it.
    if (cell->IsNormalItem() || !LevelManager::GetGroupBySlot(cell).empty()) cells.push_back(cell);
  }
  return cells;
}

namespace {

/// Stands for the fall manager's own reasons, which are written only when they are asked for.
constexpr std::string_view kFalls = "falls";

/// What `Unsettled` says, cheaply enough for every frame; empty at rest.
std::string_view Unrest() {
  const GameLevelScene& scene = BoardDriver::Scene();
  // Comes first, so a finished level counts as at rest even while items fall. Settle could
  // otherwise wait on a board that no longer matters.
  if (scene.IsFinish()) return "";
  if (!FallManager::IsFinished()) return kFalls;
  if (LevelManager::IsInShuffle()) return "a shuffle runs";
  return scene.IsSwallowing() ? "input is blocked" : "";
}

}  // namespace

std::string BoardDriver::Unsettled() {
  const std::string_view unrest = Unrest();
  return unrest == kFalls ? FallManager::Unfinished() : std::string(unrest);
}

bool BoardDriver::IsSettled() { return Unrest().empty(); }

void BoardDriver::Settle(double seconds) {
  // Twice in a row, because what the last frame began may show only in the next.
  int calmFrames = 0;
  // Any unrest sets the count back to 0, and it must reach 3: calm, calm, busy, calm, calm, calm
  // counts 1, 2, 0, 1, 2, 3.
  if (Loop::RunUntil([&] { return (calmFrames = IsSettled() ? calmFrames + 1 : 0) > 2; }, seconds)) return;
  throw std::runtime_error(fmt::format("the board does not come to rest: {}\n{}", Unsettled(), Describe()));
}

std::string BoardDriver::Describe() {
  std::string text;
  // Row 0 is the bottom one, so the text starts with the highest. Every position must have a slot,
  // or Cell throws.
  for (int row = LevelManager::gridHeight - 1; row >= 0; --row) {
    for (int column = 0; column < LevelManager::gridWidth; ++column) {
      const Slot& cell = *Cell(column, row);
      text += fmt::format("{}{}{}", column == 0 ? "" : " ", TokenOf(cell), LockTokenOf(cell));
    }
    text += '\n';
  }
  return text;
}

}  // namespace tovik
