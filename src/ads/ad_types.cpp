/*
 * Reports refused interstitials by using the reason's number as an index into a table of names.
 */
#include "ads/ad_types.h"

#include <array>

#include "ads/analytics/bi_client_log.h"

namespace tovik {
namespace {

constexpr std::array kReasonNames = {
    "None",         "NET_error",     "Init_fail",       "Load_fail",         "PlayError",
    "is_side",      "no_need_ad",    "no_model",        "no_model_switch",   "no_model_switch_insert",
    "switch_close", "reward_time",   "low_start_level", "interstitial_time", "low_game_count",
    "no_config",    "no_config_max", "no_play_count",   "no_insert_level"};
// Only the length is checked, so the names must be kept in the enum's order by hand:
// low_start_level is 12 and takes the thirteenth name.
static_assert(kReasonNames.size() == static_cast<size_t>(VexraErrorType::no_insert_level) + 1);

}  // namespace

void ReportInterstitialRefusal(VexraErrorType reason, std::string_view detail) {
  BIClientLog::PLAY_INSERT_PLAY_FAIL(kReasonNames[static_cast<size_t>(reason)], detail);
}

}  // namespace tovik
