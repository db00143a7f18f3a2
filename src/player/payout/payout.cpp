/*
 * Checks the form of a payout address and holds back repeated requests.
 */
#include "player/payout/payout.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/text/regex.h"

namespace tovik {

bool Payout::IsEmail(std::string_view text, Joiners joiners) {
  // Word characters and blanks are those of every script.
  const auto pattern = [](std::string_view word) {
    // Only the parts written as \w widen to other scripts; the first word of the address stays
    // ASCII.
    return Regex(ReplaceAll(ReplaceAll(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)", R"(\w)", word), R"(\s)",
                            R"([\s\pZ])"));
  };
  static const Regex withConnectors = pattern(R"([\pL\p{Nd}\p{Pc}])"), withUnderscore = pattern(R"([\pL\p{Nd}_])");
  return (joiners == Joiners::Connectors ? withConnectors : withUnderscore).IsMatch(text);
}

bool PendingRequest::TryBegin() {
  // A request begun at second 100 blocks others until second 110, unless `End` comes first.
  if (begun && Clock::RealTime() < *begun + kPatienceSeconds) return false;
  begun = Clock::RealTime();
  return true;
}

}  // namespace tovik
