/*
 * Counts down to the end time in the match's activity entry, read anew at each showing, and opens
 * the help window named at construction.
 */
#include "tournaments/matches/match_start_window.h"

#include "framework/framework.h"
#include "player/widgets/count_down_timer.h"
#include "tournaments/matches/match_entry.h"

namespace tovik {

void MatchStartWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind("countDown", countDown);
}

void MatchStartWindow::OnShow(const Args&) { countDown->SetEndTime(MatchEntry::Get(activityKey).GetLong("end_time")); }

void MatchStartWindow::OnHelpClick() { PopupWindow(helpWindow); }

}  // namespace tovik
