#pragma once

#include <cstdint>

namespace tovik {

class GameLevelScene;

/// What the records of a won and of a lost level share.
namespace LevelReports {

/// How the difficulty stood at the end, for players in an A/B test of levels.
void ExitDifficulty(const GameLevelScene& game);
/// Rounded half to even; 0 without unlimited lives.
int64_t InfiniteLivesSeconds();

}  // namespace LevelReports
}  // namespace tovik
