#pragma once

#include <functional>

#include "framework/framework.h"
#include "player/hall_facade/hall_facade.h"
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

/// Closes the popups that the hall shows before the one awaited, as a player who has no time for them would, and
/// returns once `arrived` holds. Throws if it does not.
inline void SkipPopupsUntil(const std::function<bool()>& arrived) {
  constexpr int kMostPopups = 12;
  constexpr float kPatience = 10;
  const auto other = [] {
    for (const Ref<BaseWindow> open : ViewHelper::OpenWindows()) {
      const std::string_view name = open->TypeName();
      if (open->windowType == WindowType::Normal && name != "WinStarWindow" && name != "CollectPropWindow") return open;
    }
    return Ref<BaseWindow>();
  };
  for (int i = 0; i < kMostPopups; ++i) {
    Loop::RunUntil([&] { return arrived() || other(); }, kPatience);
    if (arrived()) return;
    const Ref<BaseWindow> popup = other();
    if (!popup) break;
    const bool isGuide = popup->TypeName() == "HallGuideWindow";
    popup->Close();
    // A guide leaves the queue to the window of the button that it points at.
    if (isGuide && !other()) HallFacade::DoNextTask(true);
  }
  throw std::runtime_error("the awaited popup did not come");
}
inline void SkipPopupsUntil(std::string_view window) {
  SkipPopupsUntil([window] { return !!Driver::TryFind(window); });
}

}  // namespace tovik
