/*
 * Puts the first argument into the tip and starts a timer that closes the window; closing cancels
 * it.
 */
#include "framework/views/timed_tip_window.h"

namespace tovik {

void TimedTipWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("tip", tip);
}

void TimedTipWindow::OnShow(const Args& args) {
  tip->SetText(args.Has(0) ? args[0].Text() : "");
  // Showing the tip again starts the full time anew.
  _timer.Cancel();
  _timer = After(kSeconds, [this] { Close(); });
}

void TimedTipWindow::OnClose() { _timer.Cancel(); }

}  // namespace tovik
