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

/// Only the first is offered; none when the server lists none.
Json Tier() { return Model().ExchangeConfig().Find(0); }
int TierTickets() { return Tier().GetInt("ticket_num"); }
std::string TierAmount() { return Tier().GetString("qqq"); }
bool HasEnough() { return Model().CurrentTickets() >= TierTickets(); }

void ShowTip(std::string_view word) { PopupWindow("TicketMatchTipWindow", Word::GetWord(word)); }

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
  void OnClickSelectBtn();
  void OnClickExchangeBtn();
  void OnClickRecordsBtn();
  void OnClickCloseBtn();

  Ref<Text> curTicketsText, btnText, selectTicketsTex, selectQqqText;
  Ref<InputField> input;
  Ref<Node> offer, emailNode, btnGrayNode, toggleMarks;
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

void TicketMatchExchangeWindow::UpdateUI() {
  ShowNumber(curTicketsText, Model().CurrentTickets());
  offer->SetActive(!!Tier());
  btnText->SetText(Word::Format("Ticket_btn6", TierAmount()));
  selectQqqText->SetText("$" + TierAmount());
  ShowNumber(selectTicketsTex, TierTickets());
  emailNode->SetActive(HasEnough());
  toggleMarks->SetActive(!HasEnough());
  btnGrayNode->SetActive(!HasEnough());
}

void TicketMatchExchangeWindow::OnClickSelectBtn() {
  if (!HasEnough()) ShowTip("Ticket_tip4");
}

void TicketMatchExchangeWindow::OnClickExchangeBtn() {
  const bool isAcceptable = HasEnough() && Payout::IsEmail(input->GetText());
  if (isAcceptable) {
    PopupWindow("TicketMatchConfirmWindow", {TierAmount(), input->GetText(), TierTickets()});
  } else {
    ShowTip(HasEnough() ? "Ticket_tip2" : "Ticket_tip4");
  }
  Log(BI::ExchangeTapped, {TierAmount(), isAcceptable ? "confirm" : "tip"});
}

void TicketMatchExchangeWindow::OnClickRecordsBtn() {
  RegisterListener(ProtocolConfig::NoticeOf("match_ticket_exchange_log"), this, ShowRecords, true);
  Request("match_ticket_exchange_log");
}

void TicketMatchExchangeWindow::OnClickCloseBtn() {
  Close();
  Log(BI::WindowButton, {"Withdrawal_close"});
}

}  // namespace tovik
