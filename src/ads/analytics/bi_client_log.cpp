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

uint32_t NextRecordNumber() {
  static uint32_t number = 0;
  return number = (number + 1) % UINT32_MAX;
}

void AddSharedKeys(const Json& record) {
  const auto set = [&](const char* key, const BIValue& value) { record.Set(key, value.ToJson()); };
  set("BI_LOG_COUNTER", NextRecordNumber());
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
  AddSharedKeys(record);
  SDKInterface::sendBiLog(id, record.Dump());
}

void BIClientLog::SendOperatingLog(std::string_view name, const std::vector<BIValue>& values) {
  const Json record = Positional(values);
  SDKInterface::SendOperatingLog(name, values.empty() ? "" : record.Dump());
  Attribution::TrackEvent(name, record);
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

}  // namespace tovik
