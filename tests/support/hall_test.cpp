/*
 * Drives the hall frame by frame: into it, through the popups that queue up there, and out and
 * back again. `Enter` fixes the network state and the player before the launch, and `Start` then
 * clears the popups. The dismissing methods share one loop, `Dismiss`, and differ only in what
 * ends it. `ReturnFromLevel` and `Revisit` come back in the frame that `AwaitScene` stops at, so
 * the popup queue is still to be dealt with.
 */
#include "tests/support/hall_test.h"

#include <fmt/ranges.h>

#include "engine/net/network.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_model.h"
#include "shell/loading/game_loading_scene.h"
#include "tools/drive/returning_player.h"

namespace tovik {
namespace {

// The first limits waits for something that has to happen. The second is how long no popup may
// show before the hall counts as free, and the third how long a popup gets to leave by itself
// before it is closed.
constexpr double kPatience = 30, kQuietSeconds = 2, kLookSeconds = 0.5;
// Ends the loop with an error if windows keep opening one another.
constexpr size_t kMostPopups = 50;

/// Toasts and banners come and go by themselves.
Ref<BaseWindow> FrontPopup() {
  // The last match wins, as the open windows are listed from back to front.
  Ref<BaseWindow> front;
  for (const Ref<BaseWindow> window : ViewHelper::OpenWindows()) {
    if (window->touchMode != TouchMode::None || window->windowType == WindowType::Normal) front = window;
  }
  return front;
}

/// These release the queue by themselves when their flight is over.
bool IsFlight(std::string_view windowClass) {
  return windowClass == "WinStarWindow" || windowClass == "CollectPropWindow";
}

}  // namespace

HallMainScene& HallTest::Hall() { return *HallFacade::instanceScene; }

void HallTest::Enter(int level, Link link) {
  // Both the network state and the server's knowledge of the player have to be in place before the
  // launch, because the login already uses them.
  Network::SetReachable(link == Link::Online);
  MakeKnownToServer(level);
  Launch(level);
  AwaitScene();
}

void HallTest::Start(int level, Link link) {
  Enter(level, link);
  DismissPopups();
}

std::vector<std::string> HallTest::DismissPopups() { return Dismiss({}, {}); }

void HallTest::DismissUntil(std::string_view window) {
  Dismiss(window, [window] { return IsShowing(window); });
}

void HallTest::DismissUntil(std::string_view what, const std::function<bool()>& arrived) { Dismiss(what, arrived); }

std::vector<std::string> HallTest::Dismiss(std::string_view stopAt, const std::function<bool()>& arrived) {
  // An empty `arrived` tests as false, so without one the loop ends only by quiet or by an error.
  const auto hasStopped = [&] { return arrived && arrived(); };
  std::vector<std::string> closed;
  while (closed.size() < kMostPopups) {
    // With the mask up and no popup in front, nothing can be closed. If that lasts for the whole
    // wait, the hall is blocked and the error below is thrown.
    if (!Loop::RunUntil([&] { return FrontPopup() || !Hall().MaskNodeObj->IsActiveSelf() || hasStopped(); },
                        kPatience)) {
      break;
    }
    if (hasStopped()) return closed;
    // A lowered mask alone does not prove that the queue is empty, since the next popup may open a
    // moment later. Quiet is success when nothing was awaited, and an error when `stopAt` names
    // something that has not come.
    if (!Loop::RunUntil([&] { return FrontPopup() || hasStopped(); }, kQuietSeconds)) {
      if (stopAt.empty()) return closed;
      throw std::runtime_error(fmt::format("{} does not show after: {}", stopAt, fmt::join(closed, ", ")));
    }
    if (hasStopped()) return closed;
    const Ref<BaseWindow> window = FrontPopup();
    // Noted before the window closes, so one that leaves by itself is listed too.
    const std::string name = closed.emplace_back(window->TypeName());
    // Any change of the front popup counts. A window that opens on top is handled first, and the
    // one beneath is then met and listed again.
    if (Loop::RunUntil([&] { return FrontPopup() != window; }, IsFlight(name) ? kPatience : kLookSeconds)) continue;
    // The jigsaw's puzzle lets the queue go on only from its own close button.
    if (name == "JigsawPuzzleWindow") {
      window->OnClickReturnBtn();
      if (Loop::RunUntil([&] { return FrontPopup() != window; }, kPatience)) continue;
    }
    window->Close();
    // A guide leaves the queue to the window of the button that it points at.
    if (name == "HallGuideWindow" && !FrontPopup()) HallFacade::DoNextTask(true);
  }
  throw std::runtime_error(fmt::format("the hall is still blocked after: {}", fmt::join(closed, ", ")));
}

std::shared_ptr<int> HallTest::CountReleases() {
  const auto count = std::make_shared<int>();
  HallFacade::ClearTodoTask();
  // With two tasks a queue that is released twice shows as 2, where a single task could not count
  // past 1.
  for (int i = 0; i < 2; ++i) HallFacade::AddTask({kNoOwner, [count] { ++*count; }});
  return count;
}

void HallTest::ReturnFromLevel(LastGameData result) {
  UnityFacade::RunToEmptyScene();
  Loop::RunUntil([] { return !HallFacade::instanceScene; }, kPatience);
  // Replaces whatever level the caller has set, so callers fill in only the outcome.
  result.level = MasterMatchModel::Instance().GetShowLevel();
  GameRunningData::Instance().lastGameData = result;
  SendNotification(NOTICE_GAME_FINISH, result);
  Revisit();
}

void HallTest::WinAndLeave() {
  constexpr int kMostTries = 5;
  for (int tries = 0; tries < kMostTries; ++tries) {
    Run("play");
    // The box counts only once it also has a point to tap.
    const auto box = [] {
      return IsShowing("ADSurBoxWindow/box") && Driver::PointToTap(Driver::Find("ADSurBoxWindow/box"));
    };
    const auto opened = [] { return IsShowing("ADSurprisedBoxGameOverWindow/claim"); };
    // A try ends in one of four ways: the win's button, a surprise box, that box already opened,
    // or no moves left.
    Loop::RunUntil([&] { return IsShowing("continueBtn") || box() || opened() || IsShowing("GameNoMovesWindow"); }, 60);
    if (IsShowing("continueBtn")) return Run("tap continueBtn\nwait 1");
    // Some wins end on a surprise box instead, which leads to the hall once taken.
    if (box()) Run("tap ADSurBoxWindow/box");
    if (opened()) return Run("tap ADSurprisedBoxGameOverWindow/claim\nwait 1");
    // The offers to go on come first, and the back key turns each of them down.
    for (int offers = 0; offers < 4; ++offers) {
      Run("wait 1");
      if (IsShowing("GameFailedWindow")) break;
      Run("back");
    }
    Run("tap GameFailedWindow/commonBtn\nwait 2");
  }
  // FAIL marks the test and returns from here, but the calling test goes on.
  FAIL() << "level " << User().currentLevel() << " was not won";
}

void HallTest::Revisit() {
  GameLoadingScene::ShowHall({});
  AwaitScene();
}

}  // namespace tovik
