#pragma once

#include <string_view>

#include "player/popup_queue/queued_window.h"

namespace tovik {

class CountDownTimer;

/// Tells of a new star match, counting down to its end; its help button opens the match's rules.
class MatchStartWindow : public QueuedWindow {
 protected:
  /// The help button opens the window `helpWindow`.
  MatchStartWindow(std::string_view activityKey, std::string_view helpWindow)
      : activityKey(activityKey), helpWindow(helpWindow) {}

  void Bind(Binder& bind) override;
  void OnHelpClick();

 private:
  void OnShow(const Args& args) override;

  std::string_view activityKey, helpWindow;
  Ref<CountDownTimer> countDown;
};

}  // namespace tovik
