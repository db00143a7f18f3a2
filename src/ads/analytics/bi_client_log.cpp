/*
 * Builds analytics records and hands them to the native layer as JSON text. BI_COMMON,
 * NO_PARAM_LOG and the catalogue events all meet in SendBiLogWithUserInfo, which advances the
 * counter, adds the shared keys and delivers. Operating events and the two device id reports
 * bypass that step and leave the counter alone.
 */
#include "ads/analytics/bi_client_log.h"

#include "ads/play_state.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/level_state.h"
#include "platform/attribution.h"
#include "shell/bridge/sdk_interface.h"

namespace tovik {
namespace {

constexpr int kAttributionDeviceEvent = 4001;
constexpr int kAttributionDeviceMirrorEvent = -1;

// Writes into the caller's object despite the const reference, so a record should be built anew
// for each event. The event's own keys are already in it by now.
void AddSharedKeys(const Json& record, uint32_t number) {
  const auto set = [&](const char* key, const BIValue& value) { record.Set(key, value.ToJson()); };
  set("BI_LOG_COUNTER", number);
  // -1 stands for no level, and the four keys about the level are then left out.
  if (const int level = PlayState::CurrentLevel().value_or(-1); level != -1) {
    set("level", level);
    set("levelInfo", KvConst::NowTime);
    set("isMaster", PlayState::IsInMasterMatch());
    set("masterIndex", PlayState::IsInMasterMatch() ? PlayState::MasterStage() : 0);
  }
  set("sn", PlayState::StrategySerial().value_or(" "));
  set("version", KvConst::NowVersion);
  set("isSideLevel", PlayState::IsInSideLevel());
  set("SideLevelIndex", PlayState::SideLevelIndex());
  if (const std::optional<bool> shopType = PlayState::ShopType()) set("shop_type", *shopType);
  set("packageType", "English");
}

}  // namespace

void BIClientLog::BI_COMMON(int id, const std::vector<BIValue>& values) {
  SendBiLogWithUserInfo(id, Positional(values));
}

void BIClientLog::NO_PARAM_LOG(int id) { SendBiLogWithUserInfo(id, Json::Object()); }

void BIClientLog::SendBiLogWithUserInfo(int id, const Json& record) {
  // The counter moves before it is used, so the first record of a run carries 1.
  BI_LOG_COUNTER = (BI_LOG_COUNTER + 1) % UINT32_MAX;
  AddSharedKeys(record, BI_LOG_COUNTER);
  SDKInterface::sendBiLog(id, record.Dump());
}

void BIClientLog::SendOperatingLog(std::string_view name, const std::vector<BIValue>& values) {
  // The dictionary outlives the call. Without clearing it, param_1 and param_2 of an earlier event
  // would be sent along with a later one that has a single value.
  TempDict.Clear();
  TempDict.Merge(Positional(values));
  // Without values the native layer gets an empty text, but the attribution service still gets an
  // empty object.
  SDKInterface::SendOperatingLog(name, values.empty() ? "" : TempDict.Dump());
  Attribution::TrackEvent(name, TempDict);
}

void BIClientLog::BINDAFID(std::string_view deviceId) {
  SDKInterface::sendBiLog(kAttributionDeviceEvent, Json::Object({{"appsflyer_device_id", deviceId}}).Dump());
}

void BIClientLog::BINDGAAFID(std::string_view deviceId) {
  SDKInterface::sendBiLog(kAttributionDeviceMirrorEvent, Json::Object({{"af_device_id", deviceId}}).Dump());
}

Json BIClientLog::Positional(std::span<const BIValue> values) {
  Json record = Json::Object();
  for (size_t i = 0; i < values.size(); ++i) record.Set("param_" + std::to_string(i), values[i].ToJson());
  return record;
}

void BIClientLog::AddExtraDicInfo(const Json& record, std::string_view prefix, const Json& counts) {
  if (!record || !counts) return;
  for (const auto& [id, count] : counts.Members()) record.Set(std::string(prefix) + id, BIValue(count).ToJson());
}

void BIClientLog::AddExtraListInfo(const Json& record, std::string_view key, const std::vector<int>* numbers) {
  if (numbers && !key.empty()) record.Set(key, BIValue(*numbers).ToJson());
}

}  // namespace tovik
