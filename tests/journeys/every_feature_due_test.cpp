/*
 * Brings a player back from a won level a day later, closes the windows that come up and checks
 * during each frame's layout that no two normal ones are open together.
 */
#include <fmt/ranges.h>

#include <set>

#include "framework/framework.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

using EveryFeatureDue = HallTest;

TEST_F(EveryFeatureDue, WhenEveryFeatureIsDueTheirWindowsComeOneAfterAnotherAndThenTheHallIsFree) {
  // A win after a night away, far enough on for everything to have begun.
  Enter(60);
  DismissPopups();
  Run("clock +86400");
  ReturnFromLevel();
  const auto onlyOne = [] {
    int popups = 0;
    for (const Ref<BaseWindow> window : ViewHelper::OpenWindows()) popups += window->windowType == WindowType::Normal;
    return popups <= 1;
  };
  // Shared with the callback, which holds its own copy and so keeps the flag alive for as long as
  // the loop keeps the callback.
  const auto alwaysOne = std::make_shared<bool>(true);
  Loop::EachFrame(Phase::Layout, [alwaysOne, onlyOne] { *alwaysOne = *alwaysOne && onlyOne(); });
  const std::vector<std::string> shown = DismissPopups();
  const std::string list = fmt::format("{}", fmt::join(shown, ", "));
  EXPECT_TRUE(*alwaysOne) << list;
  EXPECT_GE(std::set<std::string>(shown.begin(), shown.end()).size(), 5u) << list;
  EXPECT_FALSE(Hall().MaskNodeObj->IsActiveSelf()) << list;
  Run("tap levelBtn\nuntil HallGameTipWindow");
}

}  // namespace
}  // namespace tovik
