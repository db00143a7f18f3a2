#pragma once

#include <functional>

#include "hall/scene/hall_main_scene.h"
#include "player/running/game_running_data.h"
#include "tests/support/game_test.h"

namespace tovik {

/// The whole game, started as a returning player and played through real taps:
///
///     Server().config.Edit("events/league").Set("status", 3);
///     Start(40);
///     driver.Tap("medal_match_btn");
class HallTest : public GameTest {
 protected:
  enum class Link { Online, Offline };

  /// Starts the game at level 2 or later, and returns in the frame in which the popup queue has begun.
  void Enter(int level, Link link = Link::Online);
  /// `Enter` and `DismissPopups`.
  void Start(int level, Link link = Link::Online);
  /// Closes whatever opens until the hall has stayed free for a while, and returns the classes of those windows in
  /// order. Throws if the hall stays blocked.
  std::vector<std::string> DismissPopups();

  /// Leaves the hall, records the result of the player's level as if it had been played, and comes back as `Enter`
  /// does.
  void ReturnFromLevel(LastGameData result = {.gainStar = 3, .winFlag = true, .star = 3});
  /// Has the built-in player play the running level, giving up and trying again after each loss, and leaves by the
  /// win's button. Fails the test if no try wins.
  void WinAndLeave();
  /// Leaves the hall and comes back without a level.
  void Revisit();
  /// Closes the popups that come before that window, which it leaves open.
  void DismissUntil(std::string_view window);
  /// The same, until `arrived` holds; `what` names it in the error.
  void DismissUntil(std::string_view what, const std::function<bool()>& arrived);
  /// Queues two tasks behind the open popup, and tells how many have run.
  static std::shared_ptr<int> CountReleases();

  static HallMainScene& Hall();

 private:
  std::vector<std::string> Dismiss(std::string_view stopAt, const std::function<bool()>& arrived);
};

}  // namespace tovik
