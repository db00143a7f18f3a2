/*
 * Lets the player trade match tickets for money, up to the point where a confirm window takes
 * over. A balance notice redraws the window through UpdateUI, which copies the model's exchange
 * table into two parallel lists, and the price, amount and affordability helpers read the first
 * entry of those lists. The exchange button checks the balance and the typed address, then hands
 * amount, address and price to the confirm window, which sends the request. Past cash-outs are
 * fetched separately, and their reply opens the list window.
 */
#include "engine/ui/input_field.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/payout/payout.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"
#include "tournaments/ticket_match/ticket_match.h"

namespace tovik {
namespace {

using namespace TicketMatch;

void ShowTip(std::string_view word) { PopupWindow("TicketMatchTipWindow", Word::GetWord(word)); }

// Opens the list on the whole reply, then logs the amounts as one string with a space after each,
// so rows of "5" and "10" give "5 10 ". A reply without rows logs an empty string.
void ShowRecords(const Json& reply) {
  PopupWindow("TicketMatchListWindow", reply);
  std::string amounts;
  for (const Json& row : reply.Find("list").Items()) amounts += row.GetString("money") + " ";
  Log(BI::RecordsShown, {amounts});
}

}  // namespace

/// Takes the address to which tickets are to be cashed out.
class TicketMatchExchangeWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_cash";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args&) override;

  void UpdateUI();
  /// Only the first tier is offered.
  int TierTickets() const { return tickets.empty() ? 0 : tickets[0]; }
  std::string TierAmount() const { return qqq.empty() ? "" : qqq[0]; }
  // With no tiers the price is 0, so a balance of 0 passes. UpdateUI hides the offer node in that
  // state.
  bool HasEnough() const { return Model().CurrentTickets() >= TierTickets(); }
  bool CheckIsEmail() const { return Payout::IsEmail(input->GetText(), Payout::Joiners::Underscore); }
  void OnClickSelectBtn();
  void OnClickExchangeBtn();
  void OnClickRecordsBtn();
  void OnClickCloseBtn();

  Ref<Text> curTicketsText, btnText, selectTicketsTex, selectQqqText;
  Ref<InputField> input;
  Ref<Node> offer, emailNode, btnGrayNode, toggleMarks;
  /// The tiers of the last table that had any: what each costs, and what it pays.
  std::vector<int> tickets;
  std::vector<std::string> qqq;
};
TOVIK_WINDOW(TicketMatchExchangeWindow);

void TicketMatchExchangeWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("curTickets/label", curTicketsText);
  bind("btnText", btnText);
  bind("selectTicketsTex", selectTicketsTex);
  bind("selectQqqText", selectQqqText);
  bind("input", input);
  bind("offer", offer);
  bind("emailNode", emailNode);
  bind("btnGrayNode", btnGrayNode);
  bind("toggleMarks", toggleMarks);
  bind("OnClickSelectBtn", &TicketMatchExchangeWindow::OnClickSelectBtn);
  bind("OnClickExchangeBtn", &TicketMatchExchangeWindow::OnClickExchangeBtn);
  bind("OnClickRecordsBtn", &TicketMatchExchangeWindow::OnClickRecordsBtn);
  bind("OnClickCloseBtn", &TicketMatchExchangeWindow::OnClickCloseBtn);
}

void TicketMatchExchangeWindow::OnShow(const Args&) {
  Log(BI::WindowShown, {"Withdrawal"});
  Listen(NOTICE_TICKET_MATCH_UPDATE_UI, &TicketMatchExchangeWindow::UpdateUI);
  UpdateUI();
}

// Runs on opening and again on each update notice, so everything here must be safe to repeat.
void TicketMatchExchangeWindow::UpdateUI() {
  ShowNumber(curTicketsText, Model().CurrentTickets());
  const Json table = Model().ExchangeConfig();
  if (table.IsArray() && table.Size() > 0) {
    // Both lists are cleared and refilled together because index 0 of one must describe the same
    // tier as index 0 of the other.
    tickets.clear();
    qqq.clear();
    for (const Json& row : table.Items()) {
      tickets.push_back(row.GetInt("ticket_num"));
      qqq.push_back(row.GetString("qqq"));
    }
  }
  // The tiers last until a table with rows replaces them; before the first there is nothing to offer.
  offer->SetActive(!tickets.empty());
  btnText->SetText(Word::Format("Ticket_btn6", TierAmount()));
  selectQqqText->SetText("$" + TierAmount());
  ShowNumber(selectTicketsTex, TierTickets());
  // The address field and the grey button are opposites: with a price of 100, a balance of 100
  // shows the field and a balance of 99 greys the button.
  emailNode->SetActive(HasEnough());
  toggleMarks->SetActive(!HasEnough());
  btnGrayNode->SetActive(!HasEnough());
}

void TicketMatchExchangeWindow::OnClickSelectBtn() {
  if (HasEnough()) {
    toggleMarks->SetActive(false);
  } else {
    ShowTip("Ticket_tip4");
  }
}

void TicketMatchExchangeWindow::OnClickExchangeBtn() {
  // The balance is tested first, so a player who is short of tickets is told that, whatever the
  // address looks like. Only with enough tickets does the tip concern the address.
  const bool isAcceptable = HasEnough() && CheckIsEmail();
  if (isAcceptable) {
    // The order is fixed by the confirm window, which reads the amount, the address and the ticket
    // price by position.
    PopupWindow("TicketMatchConfirmWindow", {TierAmount(), input->GetText(), TierTickets()});
  } else {
    ShowTip(HasEnough() ? "Ticket_tip2" : "Ticket_tip4");
  }
  Log(BI::ExchangeTapped, {TierAmount(), isAcceptable ? "confirm" : "tip"});
}

void TicketMatchExchangeWindow::OnClickRecordsBtn() {
  // A second tap before the answer waits for it with the same listener.
  RemoveListener(ProtocolConfig::NoticeOf("match_ticket_exchange_log"), this);
  // The listener goes in before the request is sent, so the reply cannot arrive unheard.
  RegisterListener(ProtocolConfig::NoticeOf("match_ticket_exchange_log"), this, ShowRecords, true);
  Request("match_ticket_exchange_log");
}

void TicketMatchExchangeWindow::OnClickCloseBtn() {
  Close();
  Log(BI::WindowButton, {"Withdrawal_close"});
}

}  // namespace tovik
