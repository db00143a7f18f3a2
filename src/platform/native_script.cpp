/*
 * Holds one scripted outcome per native service in a process-wide table, so a setting stays in
 * force for later callers until it is replaced.
 */
#include "platform/native_script.h"

#include <array>

#include "engine/templates/values.h"

namespace tovik {
namespace {

// Zero-filled, so a service starts out as `Ask`. The size is taken from `Saves`, which must stay
// the last enumerator.
std::array<NativeOutcome, static_cast<size_t>(NativeService::Saves) + 1> outcomes{};

}  // namespace

void NativeScript::Set(NativeService service, NativeOutcome outcome) {
  outcomes[static_cast<size_t>(service)] = outcome;
}

NativeOutcome NativeScript::Get(NativeService service) { return outcomes[static_cast<size_t>(service)]; }

std::string_view NativeScript::Pick(NativeService service, std::string_view success, std::string_view failure) {
  const NativeOutcome outcome = Get(service);
  if (outcome == NativeOutcome::Silence) return {};
  return outcome == NativeOutcome::Ask || outcome == NativeOutcome::Accept ? success : failure;
}

void NativeScript::Set(std::string_view service, std::string_view outcome) {
  // The words stand in the order of the enumerators, as the position found is cast to one.
  const auto chosen = static_cast<NativeOutcome>(ParseChoice(outcome, {"ask", "accept", "cancel", "fail", "silence"}));
  if (service == "all") return outcomes.fill(chosen);
  outcomes[ParseChoice(
      service, {"privacy", "login", "link", "store", "real-name", "ad-start", "ad-load", "ad", "saves"})] = chosen;
}

}  // namespace tovik
