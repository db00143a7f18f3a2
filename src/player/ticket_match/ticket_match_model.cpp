/*
 * Keeps the latest `match_ticket_info` reply whole and reads its figures on demand. It requests
 * one when created and at each `NOTICE_BACK_TO_HALL`; a reply replaces the previous one before the
 * update is announced.
 */
#include "player/ticket_match/ticket_match_model.h"

#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/server.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"

namespace tovik {

TOVIK_MODEL(TicketMatchModel);

TicketMatchModel::TicketMatchModel() : BaseModel(kName) {
  Listen(Notice_match_ticket_info, &TicketMatchModel::UpdateData);
  Listen(NOTICE_BACK_TO_HALL, [] { RequestMatchData(); });
  RequestMatchData();
}

void TicketMatchModel::RequestMatchData() { Request("match_ticket_info"); }

void TicketMatchModel::UpdateData(const Json& reply) {
  data = reply;
  SendNotification(NOTICE_TICKET_MATCH_UPDATE_UI);
}

int64_t TicketMatchModel::Millis(std::string_view key) const {
  // Turns seconds into milliseconds. The clamp keeps the product within 64 bits and makes a
  // negative time 0.
  return std::clamp<int64_t>(GetLong(key), 0, INT64_MAX / 1000) * 1000;
}

std::vector<std::string> TicketMatchModel::LogForBiCommon() const {
  using std::to_string;
  // Whole minutes, rounded down: 90 seconds left gives 1, and a match that is over gives 0.
  const int64_t minutesLeft = std::max<int64_t>(EndTime() - GlobalFunc::CurrentTimeMillis(), 0) / 60'000;
  return {MatchSn(),
          to_string(minutesLeft),
          to_string(PoolTickets()),
          to_string(JoinCount()),
          to_string(CompleteCount()),
          GetModelData(ModelName::kLayerConfig).GetString("ticket_match", "start_level"),
          to_string(TargetLevel()),
          to_string(CurrentTickets())};
}

std::string TicketMatchModel::FormatNumber(int number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so the places still to come do not shift: 1234567 gets commas at 4 and
  // then 1. Stopping at `firstDigit` keeps -123 from becoming "-,123".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

}  // namespace tovik
