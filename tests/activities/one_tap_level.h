#pragma once

#include "framework/framework.h"
#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "tools/drive/driver.h"

namespace tovik {

/// Plays the next level from the hall by real taps, on a board that any tap wins, even one on a booster that the level
/// began with, and comes back to the hall.
inline void WinALevel(Driver& driver) {
  LevelLoader::SetTestLevel(LevelSource::Compile("moves 2\ngoals redcube=2\n| r r r\n| r r r\n| r r r"));
  driver.Run("tap levelBtn\ntap commonBtn\nuntil GameLevelScene\nsettle\ncell 0 0\nuntil continueBtn\ntap continueBtn");
  driver.Run("until HallHomeView\ngone GameLoadingScene");
}

/// Closes the popups that the hall shows before `window`, as a player who has no time for them would, and returns
/// once `window` shows. Throws if it does not come.
inline void SkipPopupsUntil(Driver& driver, std::string_view window) {
  constexpr int kMostPopups = 10;
  constexpr float kPatience = 10;
  const auto other = [window] {
    for (const Ref<BaseWindow> open : ViewHelper::OpenWindows()) {
      const std::string_view name = open->TypeName();
      if (open->windowType == WindowType::Normal && name != window && name != "WinStarWindow" &&
          name != "CollectPropWindow") {
        return open;
      }
    }
    return Ref<BaseWindow>();
  };
  for (int i = 0; i < kMostPopups && !Driver::TryFind(window); ++i) {
    Loop::RunUntil([&] { return Driver::TryFind(window) || other(); }, kPatience);
    if (const Ref<BaseWindow> popup = other(); popup && !Driver::TryFind(window)) popup->Close();
  }
  driver.Run(fmt::format("until {} 0", window));
}

}  // namespace tovik
