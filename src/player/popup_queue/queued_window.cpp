/*
 * Closes a window and then moves the hall queue on, unless KeepQueue has stored a release.
 */
#include "player/popup_queue/queued_window.h"

#include "player/hall_facade/hall_facade.h"

namespace tovik {

void QueuedWindow::Close() {
  // Read before the base class closes the window, so that closing a hidden one leaves the queue
  // alone.
  const bool wasShown = IsShow();
  BaseWindow::Close();
  if (wasShown && !std::exchange(keptRelease, nullptr)) HallFacade::DoNextTask(true);
}

Callback<> QueuedWindow::KeepQueue() {
  if (!keptRelease) keptRelease = HallFacade::ReleaseOnce();
  return keptRelease;
}

}  // namespace tovik
