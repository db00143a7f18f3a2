/*
 * Sends the ticket match's analytics records and its accept request, both filled from the model,
 * and puts its numbers and connection toast on the screen.
 */
#include "tournaments/ticket_match/ticket_match.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"
#include "player/words/word.h"

namespace tovik::TicketMatch {

void Log(BI event, std::initializer_list<BIValue> extra) {
  const std::vector<std::string> common = Model().LogForBiCommon();
  std::vector<BIValue> values(common.begin(), common.end());
  values.insert(values.end(), extra);
  // BI's values count up from JoinConfirmed, so inserting one shifts the later ids.
  BIClientLog::BI_COMMON(static_cast<int>(event), values);
}

void ShowNumber(Ref<Text> text, int number) { text->SetText(TicketMatchModel::FormatNumber(number)); }

void SendAccept() { Request("match_ticket_accept", Json::Object({{"sn", Model().MatchSn()}})); }

void ShowConnectionToast() { ShowToast(Word::GetWord("Team_nocnt_stn_big")); }

}  // namespace tovik::TicketMatch
