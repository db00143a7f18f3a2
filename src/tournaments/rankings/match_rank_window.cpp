/*
 * Runs a match window's talk with the server. OnShow drops the state of the last showing, reads
 * the stored entry, asks for the result and draws the stored status; OnResult then keeps the reply
 * and lets the subclass redraw on success. OnDrawReward hands the claim to MatchClaim, and
 * ReceiveReward closes the window after the reply, first starting the coins' flight if coins were
 * granted.
 */
#include "tournaments/rankings/match_rank_window.h"

#include "framework/constants/notices/player.h"
#include "framework/framework.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"

namespace tovik {

void MatchRankWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind("countDown", countDown);
  bind("btnDrawReward", btnDrawReward);
  bind("waittingPos", waittingPos);
  bind("coinPos", coinPos);
  bind("OnDrawReward", &MatchRankWindow::OnDrawReward);
}

void MatchRankWindow::OnShow(const Args&) {
  simpleData = Entry();
  data = {};
  _isGainCoin = false;
  if (!simpleData) return;
  // Both listeners stand before the request goes out, so its reply finds them in place.
  Listen(ProtocolConfig::NoticeOf(match.resultKey), &MatchRankWindow::OnResult);
  Listen(ProtocolConfig::NoticeOf("match_receive_prize"), &MatchRankWindow::ReceiveReward);
  Request(match.resultKey, Json::Object({{"sn", simpleData.GetString("sn")}}));
  // Without a dark mask, so that the window can be closed while the result is on its way.
  ShowLoading(false, waittingPos->Position());
  SwitchState(simpleData.GetInt("status"));
}

void MatchRankWindow::OnResult(const Json& reply) {
  HideLoading();
  data = reply;
  // The code is compared as text, so a code that is present but not "0" fails; a reply with none
  // follows the match's own rule.
  const bool isSuccess = reply.Has("code") ? reply.GetString("code") == "0" : match.missingCodeIsSuccess;
  if (isSuccess) ChangeMatchInfo();
}

void MatchRankWindow::OnDrawReward() {
  if (simpleData) MatchClaim::Send(match.prize, simpleData.GetString("sn"));
}

void MatchRankWindow::ReceiveReward(const Json& reply) {
  // The grant itself does not wait for the window: MatchClaim makes it.
  if (MatchClaim::IsGranted(reply, match.prize.type) && MatchClaim::CoinsIn(reply) > 0) {
    _isGainCoin = true;
    SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData{.callback = KeepQueue(), .pos = coinPos->Position()});
  }
  Close();
}

void MatchRankWindow::ShowTimeLeft(Ref<CountDownTimer> countDown, int64_t endTime, bool isFinished) {
  if (isFinished) {
    countDown->Stop();
    countDown->SetLabel(Word::GetWord("Finished"));
  } else {
    countDown->SetEndTime(endTime);
  }
}

void MatchRankWindow::ShowRankBadge(int ranking, Ref<Text> otherRank) {
  for (const Ref<Node> badge : rankNum) badge->SetActive(false);
  if (ranking < 1 || rankNum.size() < 4) return;
  // Rank 2 lights rankNum[1]; rank 7 is cut to 4 and lights rankNum[3], while `otherRank` reads 7.
  rankNum[std::min(ranking, 4) - 1]->SetActive(true);
  otherRank->SetText(ranking);
}

}  // namespace tovik
