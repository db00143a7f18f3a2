#include "framework/framework.h"

namespace tovik {

/// Shows a text for a moment.
class TicketMatchTipWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_tip";

 private:
  static constexpr float kSeconds = 3;

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("tip", tip);
  }

  void OnShow(const Args& args) override {
    tip->SetText(args.Has(0) ? args[0].Text() : "");
    timer.Cancel();
    timer = After(kSeconds, [this] { Close(); });
  }

  Ref<Text> tip;
  Timer timer;
};
TOVIK_WINDOW(TicketMatchTipWindow);

}  // namespace tovik
