#pragma once

#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "tools/drive/driver.h"

namespace tovik {

/// Plays the next level from the hall by real taps, on a board that one group or one booster wins, and comes back to
/// the hall. The player finds the tap, since the boosters that the level begins with can leave any cube alone.
inline void WinALevel(Driver& driver) {
  LevelLoader::SetTestLevel(LevelSource::Compile("moves 2\ngoals redcube=2\n| r r r\n| r r r\n| r r r"));
  driver.Run("tap levelBtn\ntap commonBtn\nuntil GameLevelScene\nsettle\nplay\nuntil continueBtn\ntap continueBtn");
  driver.Run("until HallHomeView\ngone GameLoadingScene");
}

}  // namespace tovik
