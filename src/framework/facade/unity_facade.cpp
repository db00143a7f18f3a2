#include "framework/facade/unity_facade.h"

#include "engine/core/clock.h"
#include "framework/constants/notices/login.h"
#include "framework/facade/hooks.h"

namespace tovik {
namespace {

/// A reply that has not come by then is taken as lost.
constexpr double kAnswerSeconds = 10;

/// A kind of request that pushes ask for: since when one is on its way, and whether one more is wanted once it is back.
struct Latest {
  std::optional<double> sentAt;
  bool isWanted = false;
};

/// Never destroyed; each entry stays where it is as others are added.
StringMap<Latest>& Latests() {
  static auto* latests = new StringMap<Latest>;
  return *latests;
}

}  // namespace

FrameworkHooks& Hooks() {
  static auto& hooks = *new FrameworkHooks;
  return hooks;
}

const Json& UnityFacade::Protocols() { return Hooks().protocols(); }

void Request(std::string_view key, const Json& params) { Request(key, params, nullptr); }

void Request(std::string_view key, const Json& params, Callback<const Json&> onReply) {
  Hooks().request(key, params, std::move(onReply));
}

void RequestLatest(std::string_view key) {
  const auto [entry, isNew] = Latests().try_emplace(std::string(key));
  Latest& latest = entry->second;
  if (isNew) RegisterListener(NOTICE_CONNECTON_CLOSE, &latest, [&latest] { latest.sentAt.reset(); });
  if (latest.sentAt && Clock::RealTime() - *latest.sentAt < kAnswerSeconds) {
    latest.isWanted = true;
    return;
  }
  latest.sentAt = Clock::RealTime();
  // Any reply of the kind will do: it was asked for after the push that wanted it.
  Request(key, {}, {kNoOwner, [&latest, name = entry->first](const Json&) {
                      latest.sentAt.reset();
                      if (std::exchange(latest.isWanted, false)) RequestLatest(name);
                    }});
}

std::string GetSkinLocation(std::string_view kind) { return Hooks().skinLocation(kind); }

void ShowToast(std::string_view text) { PopupWindow("HallTipWindow", text); }

}  // namespace tovik
