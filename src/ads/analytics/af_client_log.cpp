/*
 * Sends purchases, logins, registrations and reached levels to the attribution service, with each
 * value written as text. Track covers the events that carry a single number, while a purchase
 * builds its own object.
 */
#include "ads/analytics/af_client_log.h"

#include "ads/analytics/bi_value.h"
#include "ads/play_state.h"
#include "platform/attribution.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

struct Milestone {
  int level;
  const char* name;
};

// The levels must stay in descending order, because the search takes the first one that the player
// has reached.
constexpr Milestone kMilestonesFromTheTop[] = {{100, "af_level_100"}, {75, "af_level_75"}, {50, "af_level_50"},
                                               {35, "af_level_35"},   {20, "af_level_20"}, {15, "af_level_15"}};

void Track(std::string_view name, const char* key, int value) {
  Attribution::TrackEvent(name, Json::Object({{key, std::to_string(value)}}));
}

}  // namespace

void AFClientLog::AF_PURCHASE(float revenue) {
  const Json values = Json::Object(
      {{"af_revenue", BIValue(revenue).Text()}, {"sdkUserId", std::to_string(SDKBaseInfo::UserInfo::userId)}});
  // The level and uuid keys are added only while there is a current level.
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
  // At most one milestone goes out: level 60 sends af_level_50, and level 12 sends none.
  for (const auto& [from, name] : kMilestonesFromTheTop) {
    if (level >= from) return Track(name, "af_curlevel", level);
  }
}

}  // namespace tovik
