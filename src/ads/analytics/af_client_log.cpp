#include "ads/analytics/af_client_log.h"

#include "ads/analytics/bi_value.h"
#include "ads/play_state.h"
#include "platform/attribution.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

constexpr int kMilestonesFromTheTop[] = {100, 75, 50, 35, 20, 15};

void Track(std::string_view name, const char* key, int value) {
  Attribution::TrackEvent(name, Json::Object({{key, std::to_string(value)}}));
}

}  // namespace

void AFClientLog::AF_PURCHASE(float revenue) {
  const Json values = Json::Object(
      {{"af_revenue", BIValue(revenue).Text()}, {"sdkUserId", std::to_string(SDKBaseInfo::UserInfo::userId)}});
  if (const std::optional<int> level = PlayState::CurrentLevel()) {
    values.Set("level", std::to_string(*level)).Set("uuid", std::to_string(PlayState::UserId()));
  }
  Attribution::TrackEvent("af_purchase", values);
}

void AFClientLog::AF_LOGIN(int uid) { Track("af_login", "uid", uid); }

void AFClientLog::AF_REGISTRATION(int uid) {
  Track("af_registration", "uid", uid);
  Attribution::SetCustomerUserId(std::to_string(uid));
}

void AFClientLog::AF_LEVEL_ACHIEVED(int level) {
  Track("af_level", "af_curlevel", level);
  for (const int milestone : kMilestonesFromTheTop) {
    if (level >= milestone) return Track("af_level_" + std::to_string(milestone), "af_curlevel", level);
  }
}

}  // namespace tovik
