#pragma once

#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "tools/drive/driver.h"

namespace tovik {

/// Plays the next level from the hall by real taps, on a board that any tap wins, even one on a booster that the
/// level began with, and comes back to the hall.
inline void WinALevel(Driver& driver) {
  LevelLoader::SetTestLevel(LevelSource::Compile("moves 2\ngoals redcube=2\n| r r r\n| r r r\n| r r r"));
  driver.Run("tap levelBtn\ntap commonBtn\nuntil GameLevelScene\nsettle\ncell 0 0\nuntil continueBtn\ntap continueBtn");
  driver.Run("until HallHomeView\ngone GameLoadingScene");
}

}  // namespace tovik
