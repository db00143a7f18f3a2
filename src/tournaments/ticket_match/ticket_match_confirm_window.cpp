#include "framework/framework.h"
#include "player/payout/payout.h"
#include "player/words/word.h"
#include "tournaments/ticket_match/ticket_match.h"

namespace tovik {

using namespace TicketMatch;

/// Sends a cash-out once the player has checked it. It is shown with the amount, the address and the tickets.
class TicketMatchConfirmWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_cash_confirm";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("wordText", wordText);
    bind("OnClickConfirmBtn", &TicketMatchConfirmWindow::OnClickConfirmBtn);
    bind("OnClickCloseBtn", &TicketMatchConfirmWindow::OnClickCloseBtn);
  }

  void OnShow(const Args& args) override {
    if (args.Size() < 3) return;
    qqqCount = args.Get<std::string>(0);
    email = args.Get<std::string>(1);
    ticketCount = args.Get<int>(2);
    wordText->SetText(Word::Format("Ticket_stn7", qqqCount, email));
    Log(BI::WindowShown, {"cashout"});
  }

  void OnClickConfirmBtn() {
    if (!request.TryBegin()) return;
    Request("match_ticket_exchange", Json::Object({{"ticket_num", ticketCount}, {"email", email}}),
            {kNoOwner, OnReply});
    Log(BI::ExchangeConfirmed, {ticketCount});
  }

  /// The outcome shows in the tickets that are left, and in the records.
  static void OnReply(const Json&) {
    request.End();
    TicketMatchModel::RequestMatchData();
    if (const auto window = GetWindow<TicketMatchConfirmWindow>()) window->Close();
  }

  void OnClickCloseBtn() {
    Close();
    Log(BI::WindowButton, {"cashout_close"});
  }

  /// It outlasts the window, which can be closed and opened again while the server is slow.
  static inline PendingRequest request;

  /// The amount, the address and the price of the tier.
  std::string qqqCount, email;
  int ticketCount = 0;
  Ref<Text> wordText;
};
TOVIK_WINDOW(TicketMatchConfirmWindow);

}  // namespace tovik
