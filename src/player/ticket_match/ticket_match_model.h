#pragma once

#include <string>
#include <vector>

#include "framework/models/model_manager.h"

namespace tovik {

/// The server's last word on the ticket match, in which all who win enough levels in time share a pool of tickets. Each
/// reply is announced by NOTICE_TICKET_MATCH_UPDATE_UI. Nothing is stored.
class TicketMatchModel final : public BaseModel {
 public:
  static constexpr std::string_view kName = ModelName::kTicketMatch;
  static TicketMatchModel& Instance() { return GetModel<TicketMatchModel>(); }
  /// "1,234,567".
  static std::string FormatNumber(int number);

  TicketMatchModel();

  static void RequestMatchData();

  int CurrentTickets() const { return GetInt("ticket_amount"); }
  int PoolTickets() const { return GetInt("match_ticket_amount"); }
  int JoinCount() const { return GetInt("join_total"); }
  int CompleteCount() const { return GetInt("pass_total"); }
  /// The share of each player who reaches the target.
  int RewardTickets() const { return GetInt("ticket_amount_per_member"); }
  /// Levels to win, and those won.
  int TargetLevel() const { return GetInt("pass_level_num"); }
  int HasPassLevel() const { return GetInt("pass_progress_num"); }
  /// One of `KvConst::TicketInfoStatus`; 0 before the first reply.
  int Status() const { return GetInt("status"); }
  /// Milliseconds since 1970.
  int64_t BeginTime() const { return Millis("match_begin_time"); }
  int64_t EndTime() const { return Millis("match_end_time"); }
  Json ExchangeConfig() const { return GetValue("exchange_config"); }
  std::string MatchSn() const { return GetString("match_sn"); }

  /// The values that begin every analytics record of the match.
  std::vector<std::string> LogForBiCommon() const;

 private:
  void UpdateData(const Json& reply);
  int64_t Millis(std::string_view key) const;
};

}  // namespace tovik
