/*
 * Runs the course of a sale whose currencies a derived window supplies. Showing the window settles
 * the amount and its price once, and the display, the payment check and the log then share those
 * two values. A click on the exchange button either completes the sale and closes, or leaves the
 * window open.
 */
#include "idle/exchange/idle_exchange_window.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr int kUsualAmount = 1000;

void LogClick(std::string_view button, bool canPay) {
  BIClientLog::IDLE_EXCHANGE_VIEW_CLICK(button, canPay ? "success" : "nomoney");
}

}  // namespace

void IdleExchangeWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("text_exchangenum", text_exchangenum);
  bind("btn_exchange/price", text_cost);
  bind("OnExchangeClick", &IdleExchangeWindow::OnExchangeClick);
  bind("OnCancelClick", &IdleExchangeWindow::OnCancelClick);
  bind("OnCloseClick", &IdleExchangeWindow::OnCloseClick);
}

void IdleExchangeWindow::OnShow(const Args& args) {
  const Terms terms = GetTerms();
  const int64_t asked = ToInteger(args[0].Text()).value_or(0);
  const bool isAsked = asked > 0 && asked <= terms.maxAmount;
  // An argument that is missing, not a number, below 1 or above the limit counts as not asked for.
  // With a limit of 5000, "300" gives 300, while "9000" gives the configured default, or 1000 if
  // that is 0.
  exchangenum = isAsked ? asked : terms.defaultAmount != 0 ? terms.defaultAmount : kUsualAmount;
  cost = CostOf(exchangenum);

  const IdleDataModel& model = IdleDataModel::Instance();
  BIClientLog::IDLE_EXCHANGE_VIEW_SHOW(terms.name, isAsked ? "auto" : "click", model.Diamond, model.Coin,
                                       PropHelper::GetPropCount(KvConst::PROP_ID::COIN), exchangenum, cost, terms.rate);
  UpdateView();
  SendNotification(IDLE_SET_TOPBAR, terms.topBar, true);
}

void IdleExchangeWindow::UpdateView() {
  text_exchangenum->SetText(IdleDataModel::ConvertNumber(exchangenum));
  text_cost->SetText(IdleDataModel::ConvertNumber(cost));
}

// Undoes the raising of the top bar in OnShow and puts it back to idle coins, whichever mode the
// terms chose.
void IdleExchangeWindow::OnClose() { SendNotification(IDLE_SET_TOPBAR, IdleTopBarMode::IdleCoins, false); }

void IdleExchangeWindow::OnExchangeClick() {
  if (!HasExchangesLeft()) return ShowToast(Word::GetWord("Bu_tip7"));
  // Must be read before the sale, which lowers the funds: with 100 held and a price of 80, a later
  // check would log "nomoney" and keep the window open.
  const bool canPay = Funds() >= cost;
  canPay ? Exchange() : OnShortOfFunds();
  LogClick("use", canPay);
  if (canPay) CloseSelf();
}

void IdleExchangeWindow::Decline(std::string_view button) {
  // Records whether the player who declined could have paid.
  LogClick(button, Funds() >= cost);
  CloseSelf();
}

}  // namespace tovik
