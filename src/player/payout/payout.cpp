#include "player/payout/payout.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/text/regex.h"

namespace tovik {

bool Payout::IsEmail(std::string_view text) {
  // Word characters and blanks are those of every script.
  static const Regex pattern(
      ReplaceAll(ReplaceAll(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)", R"(\w)", R"([\pL\p{Nd}\p{Pc}])"),
                 R"(\s)", R"([\s\pZ])"));
  return pattern.IsMatch(text);
}

bool PendingRequest::TryBegin() {
  if (begun && Clock::RealTime() < *begun + kPatienceSeconds) return false;
  begun = Clock::RealTime();
  return true;
}

}  // namespace tovik
