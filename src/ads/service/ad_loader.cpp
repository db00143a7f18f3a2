/*
 * Takes one kind of advertisement through idle, loading, loaded and failed. A load marks the state
 * and asks the native layer; the answer comes back later through OnLoaded or OnFailed, and a
 * failure sets a timer that loads again. What was loaded is reported to the game server and
 * analytics only while the server is connected.
 */
#include "ads/service/ad_loader.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/core/clock.h"
#include "framework/facade/unity_facade.h"
#include "framework/helpers/global_func.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

constexpr float kReloadSeconds = 10;
constexpr size_t kMaxEventNameLength = 40;

void ReportLoad(const std::string& kind, const Json& answer) {
  const std::string provider = answer.GetString("provider");
  const std::string slotId = answer.GetString("slotId");
  const Json info = Json::Object(
      {{"provider", provider}, {"slotId", slotId}, {"price", answer.GetString("price")}, {"adType", kind}});
  Request("tool_save_ad_info",
          Json::Object({{"provider", provider}, {"slotId", slotId}, {"adType", kind}, {"ad_info", info}}));
  BIClientLog::Load_AD_Info(slotId, provider, kind);
  if (const std::string name = GetOperatingLog(provider, slotId); !name.empty()) BIClientLog::SendOperatingLog(name);
}

}  // namespace

void AdLoader::Load() { Load(requestLoad); }

void AdLoader::Load(const Action& request) {
  // Set before the request, so that an answer given during the call is not overwritten.
  state = State::Load_loading;
  request();
}

void AdLoader::LoadIfIdle() {
  if (IsIdle()) Load();
}

void AdLoader::LoadOnDemand() {
  // A demand at 100 s loads, one at 109 s does nothing, and one at 110 s loads again.
  if (Clock::Time() - lastDemand < kReloadSeconds) return;
  lastDemand = Clock::Time();
  Load();
}

bool AdLoader::OnLoaded(std::string_view answer) {
  retry.Cancel();
  state = State::Load_success;
  if (!TCP::IsConnected()) return false;
  if (const Json parsed = Json::TryParse(answer); parsed.IsObject()) ReportLoad(kind, parsed);
  return true;
}

void AdLoader::OnFailed() {
  state = State::Load_fail;
  // A waiting retry is left as it is: failures at 0 s and 4 s give one load, at 10 s.
  if (retry.IsDone()) retry = RetryAfter(kReloadSeconds, [this] { Load(); });
}

void AdLoader::CountView() const {
  if (TCP::IsConnected()) Request("tool_ad_count", Json::Object({{"type", kind}}));
}

std::string GetOperatingLog(std::string_view provider, std::string_view slotId) {
  return GlobalFunc::GetNumberAlpha(std::string(provider).append(slotId)).substr(0, kMaxEventNameLength);
}

Timer RetryAfter(float seconds, Action action) {
  return Timer::Register(
      {.duration = seconds, .onComplete = std::move(action), .usesRealTime = true, .canCancelByAll = false});
}

}  // namespace tovik
