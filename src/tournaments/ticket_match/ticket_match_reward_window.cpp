/*
 * Shows what a finished match paid and claims it from the server. The claim and close buttons both
 * go through ReceiveReward, which lets a single attempt through and then waits for either the
 * reply or a timer. A granted reply starts an animation that flies the tickets to the balance,
 * counts it up and closes the window, while a refusal, a timeout or a lost connection ends in
 * GiveUp. The exchange button only opens another window and claims nothing.
 */
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/popup_queue/queued_window.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"
#include "tournaments/ticket_match/ticket_match.h"

namespace tovik {
namespace {

using namespace TicketMatch;

constexpr float kPatienceSeconds = 5;
// The linger starts together with the count and must outlast it, or the window would close before
// the count ends. As set, the window closes 2.3 seconds after the reply, half a second after the
// last figure is reached.
constexpr float kFlightSeconds = 0.8f, kCountSeconds = 1, kLingerSeconds = 1.5f;

}  // namespace

/// The player's share of a finished ticket match. Either button asks for it, once; the window closes after the tickets
/// have been counted up, or with a toast if the server does not grant them.
class TicketMatchRewardWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_reward";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args&) override;

  void UpdateUI();
  void OnClickClaimBtn();
  void OnClickCloseBtn();
  void OnClickExchangeBtn();
  void ReceiveReward();
  void OnAccepted(const Json& reply);
  void GiveUp();
  void PlayCollectAni();

  // Set by the first claim and never reset here. It blocks further claims and freezes the prize
  // figures in UpdateUI.
  bool hasAsked = false;
  Timer timeOut;
  Ref<Text> curTicketsText, rewardText, joinCountText, completeCountText;
  Ref<Node> collectNode, endPos, sparkle;
};
TOVIK_WINDOW(TicketMatchRewardWindow);

void TicketMatchRewardWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind("curTickets/label", curTicketsText);
  bind("curTickets/icon", endPos);
  bind("reward/amount", rewardText);
  bind("joinCount/amount", joinCountText);
  bind("completeCount/amount", completeCountText);
  bind("collectNode", collectNode);
  bind("sparkle", sparkle);
  bind("OnClickClaimBtn", &TicketMatchRewardWindow::OnClickClaimBtn);
  bind("OnClickCloseBtn", &TicketMatchRewardWindow::OnClickCloseBtn);
  bind("OnClickExchangeBtn", &TicketMatchRewardWindow::OnClickExchangeBtn);
}

void TicketMatchRewardWindow::OnShow(const Args&) {
  UpdateUI();
  GameSetting::PlayEffect("ui_reach_money");
  Listen(NOTICE_TICKET_MATCH_UPDATE_UI, &TicketMatchRewardWindow::UpdateUI);
  Log(BI::PrizeShown, {Model().RewardTickets()});
}

void TicketMatchRewardWindow::UpdateUI() {
  ShowNumber(curTicketsText, Model().CurrentTickets());
  // Once the prize is taken, the model's other figures are the next match's.
  if (hasAsked) return;
  ShowNumber(rewardText, Model().RewardTickets());
  ShowNumber(joinCountText, Model().JoinCount());
  ShowNumber(completeCountText, Model().CompleteCount());
}

void TicketMatchRewardWindow::OnClickClaimBtn() {
  ReceiveReward();
  Log(BI::PrizeClaimed, {Model().RewardTickets()});
}

void TicketMatchRewardWindow::OnClickCloseBtn() {
  ReceiveReward();
  Log(BI::WindowButton, {"receive_close"});
}

void TicketMatchRewardWindow::OnClickExchangeBtn() {
  PopupWindow("TicketMatchExchangeWindow");
  Log(BI::ExchangeOpened, {"receive"});
}

void TicketMatchRewardWindow::ReceiveReward() {
  // Reads the old value and sets the flag in one step, so a tap on the other button, or a second
  // tap, returns here and sends nothing.
  if (std::exchange(hasAsked, true)) return;
  if (!TCP::IsConnected()) return GiveUp();
  // The listener and the timer are both in place before the message goes out, so a quick reply
  // finds its handler and a timer to cancel.
  RegisterListener(ProtocolConfig::NoticeOf("match_ticket_accept"), this, &TicketMatchRewardWindow::OnAccepted, true);
  timeOut = After(kPatienceSeconds, [this] { GiveUp(); });
  SendAccept();
}

void TicketMatchRewardWindow::OnAccepted(const Json& reply) {
  // Cancelled before anything else, since the timer could otherwise fire during the animation and
  // show the failure toast for a prize that was granted.
  timeOut.Cancel();
  if (reply.GetInt("code") != 0) return GiveUp();
  PlayCollectAni();
  Log(BI::PrizeGranted, {Model().HasPassLevel(), Model().RewardTickets()});
}

void TicketMatchRewardWindow::GiveUp() {
  ShowConnectionToast();
  Close();
}

void TicketMatchRewardWindow::PlayCollectAni() {
  // The balance and the prize are captured when the reply comes, before the flight, so a model
  // update in between cannot shift the start or the end of the count.
  const auto countUp = [this, before = int64_t{Model().CurrentTickets()}, prize = double(Model().RewardTickets())] {
    collectNode->SetActive(false);
    sparkle->SetActive(true);
    // The part runs from 0 to 1 and the product is cut to a whole number. With 120 tickets before
    // and a prize of 50, a part of 0.5 shows 145 and a part of 1 shows 170.
    const auto show = [=, this](float part) {
      curTicketsText->SetText(std::to_string(before + int64_t(prize * part)));
    };
    // The match data is requested only when the count is complete, so the model is refreshed after
    // the counted figure has reached its end.
    tween::Value(0, 1, kCountSeconds, this, show)
        .SetEase(Ease::Linear)
        .OnComplete(this, TicketMatchModel::RequestMatchData);
  };
  collectNode->SetActive(true);
  // The move and the shrinking run side by side. The count is started by a callback, so the
  // sequence does not wait for it and goes straight on to the linger.
  tween::Sequence()
      .Append(tween::Move(collectNode, endPos->Position(), kFlightSeconds).SetEase(Ease::InBack))
      .Join(tween::Scale(collectNode, 0.3f, kFlightSeconds))
      .AppendCallback(this, countUp)
      .AppendInterval(kLingerSeconds)
      .OnComplete(this, [this] { Close(); });
}

}  // namespace tovik
