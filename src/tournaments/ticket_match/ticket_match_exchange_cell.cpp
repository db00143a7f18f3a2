#include "framework/framework.h"
#include "tournaments/ticket_match/ticket_match.h"

namespace tovik {

using namespace TicketMatch;

/// A tier of the cash-out, in tickets and in money. A tap on a tier that the player cannot pay for says so.
class TicketMatchExchangeCell final : public ViewComponent {
 public:
  /// With the tier's tickets and its amount.
  void Init(const Args& args) override {
    const int tickets = args.GetOr(0, 0);
    ShowNumber(ticketsText, tickets);
    qqqText->SetText(args.GetOr<std::string>(1, ""));
    canClick = Model().CurrentTickets() >= tickets;
  }

 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("ticketsText", ticketsText);
    bind("qqqText", qqqText);
    bind("OnClickCell", &TicketMatchExchangeCell::OnClickCell);
  }

  void OnClickCell() {
    if (!canClick) PopupWindow("TicketMatchTipWindow", "not enough");
  }

  bool canClick = false;
  Ref<Text> ticketsText, qqqText;
};
TOVIK_COMPONENT(TicketMatchExchangeCell);

}  // namespace tovik
