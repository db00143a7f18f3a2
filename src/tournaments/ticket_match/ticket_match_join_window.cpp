#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/popup_queue/queued_window.h"
#include "player/words/word.h"
#include "tournaments/ticket_match/ticket_match.h"

namespace tovik {

using namespace TicketMatch;

/// Tells the player that a win has entered them for the ticket match. Both of its buttons lead to the main window.
class TicketMatchJoinWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_enter";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("wordText", wordText);
    bind("OnClickConfirmBtn", &TicketMatchJoinWindow::OnClickConfirmBtn);
    bind("OnClickCloseBtn", &TicketMatchJoinWindow::OnClickCloseBtn);
  }

  void OnShow(const Args&) override {
    Listen(NOTICE_TICKET_MATCH_UPDATE_UI, &TicketMatchJoinWindow::UpdateUI);
    UpdateUI();
    Log(BI::WindowShown, {"Withdrawal"});
  }

  void UpdateUI() {
    const std::string pool = TicketMatchModel::FormatNumber(Model().PoolTickets());
    wordText->SetText(Word::Format("Ticket_stn3", pool, Model().TargetLevel()));
  }

  void OnClickConfirmBtn() {
    Log(BI::JoinConfirmed);
    Continue();
  }

  void OnClickCloseBtn() {
    Continue();
    Log(BI::WindowButton, {"confirm_close"});
  }

  void Continue() {
    TicketMatchModel::RequestMatchData();
    // The main window releases the queue in its turn.
    if (PopupWindow("TicketMatchWindow")) KeepQueue();
    Close();
  }

  Ref<Text> wordText;
};
TOVIK_WINDOW(TicketMatchJoinWindow);

}  // namespace tovik
