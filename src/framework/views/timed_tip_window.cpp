#include "framework/views/timed_tip_window.h"

namespace tovik {

void TimedTipWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("tip", tip);
}

void TimedTipWindow::OnShow(const Args& args) {
  tip->SetText(args.Has(0) ? args[0].Text() : "");
  timer.Cancel();
  timer = After(kSeconds, [this] { Close(); });
}

void TimedTipWindow::OnClose() { timer.Cancel(); }

}  // namespace tovik
