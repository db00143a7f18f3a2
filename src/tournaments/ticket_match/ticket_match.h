#pragma once

#include <initializer_list>
#include <string_view>

#include "ads/analytics/bi_value.h"
#include "engine/ui/text.h"
#include "player/ticket_match/ticket_match_model.h"

/// What the button and the windows of the ticket match share.
namespace tovik::TicketMatch {

enum class BI {
  JoinConfirmed = 202491161,
  PassShown,
  FailShown,
  PrizeShown,
  PrizeClaimed,
  PrizeGranted,
  ExchangeOpened,
  ExchangeTapped,
  ExchangeConfirmed,
  HallButton,
  WindowShown,
  WindowButton,
  RecordsShown,
};

inline TicketMatchModel& Model() { return TicketMatchModel::Instance(); }

/// The extra values follow those that all records of the match have.
void Log(BI event, std::initializer_list<BIValue> extra = {});
/// With its digits in groups.
void ShowNumber(Ref<Text> text, int number);
/// Acknowledges the match's result, which pays the prize if there is one.
void SendAccept();
void ShowConnectionToast();

}  // namespace tovik::TicketMatch
