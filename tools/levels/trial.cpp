/*
 * Plays a level on the real scene with the built-in player and reports how it went. `Play` opens
 * the level, lets the player finish, waits for the final score of a win if asked to, and only then
 * reads the score. Old errors are taken away first, so that a trial answers only for its own.
 */
#include "tools/levels/trial.h"

#include "app/game.h"
#include "framework/constants/notices/levels.h"
#include "player/activity_info/month_activity_helper.h"
#include "rules/level/level_loader.h"
#include "tools/drive/board_driver.h"
#include "tools/drive/built_in_player.h"

namespace tovik::levels {
namespace {

constexpr double kLongestBonusSeconds = 300;

}  // namespace

void Trial::Prepare() {
  Game::Prepare({.offline = true});
  Play({.number = 4}, LevelLoader::ShippedLevelData(4), 1, Until::Scored);
}

void Trial::Open(LevelId id, const Json& document, uint64_t seed) {
  // Comes before the level starts, so that its random draws follow from `seed`.
  SeedRandom(seed);
  Const::DIFFLEVEL = 0;
  MonthActivityHelper::SetInSideLevel(id.isSide, id.isSide ? id.number : 0);
  BoardDriver::StartDocument(document, id.PlayerLevel());
}

Trial Trial::Play(LevelId id, const Json& document, uint64_t seed, Until until) {
  Errors::Take();
  Open(id, document, seed);
  const GameLevelScene& scene = BoardDriver::Scene();
  Trial trial{.won = BuiltInPlayer(seed).PlayToEnd()};
  trial.moves = scene.MovesUsed();
  if (trial.won && until == Until::Scored) {
    bool scored = false;
    // The listener holds a reference to the local `scored`, so it is removed before this block
    // ends.
    RegisterListener(NOTICE_GAME_FINISH, scene.node, [&scored] { scored = true; });
    Loop::RunUntil([&] { return scored; }, kLongestBonusSeconds);
    RemoveListener(NOTICE_GAME_FINISH, scene.node);
    if (!scored) throw std::runtime_error("the win never ends\n" + BoardDriver::Describe());
  }
  trial.score = static_cast<int>(scene.currentScore);
  if (!Errors::All().empty()) throw std::runtime_error(Errors::Take().front());
  return trial;
}

}  // namespace tovik::levels
