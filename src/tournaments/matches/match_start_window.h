#pragma once

#include <string_view>

#include "player/popup_queue/queued_window.h"

namespace tovik {

class CountDownTimer;

/// Tells of a new star match, counting down to its end; its help button opens the match's rules.
class MatchStartWindow : public QueuedWindow {
 protected:
  /// `helpClick` is the handler by which the template opens the window `helpWindow`.
  MatchStartWindow(std::string_view activityKey, std::string_view helpClick, std::string_view helpWindow)
      : activityKey(activityKey), helpClick(helpClick), helpWindow(helpWindow) {}

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnHelpClick();

  std::string_view activityKey, helpClick, helpWindow;
  Ref<CountDownTimer> countDown;
};

}  // namespace tovik
