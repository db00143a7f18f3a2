/*
 * Decides whether an advertisement may be shown or loaded. Each gate is a chain of tests that
 * stops at the first failure: connection, switch, start level and daily cap, in the combination
 * its type needs. The order also protects the later tests, since the switch test proves that the
 * configuration exists before code asks for the model by reference. Failures pass through
 * `Refuse`, which reports those of interstitials alone.
 */
#include "ads/service/ad_gates.h"

#include <fmt/format.h>

#include "ads/config/ads_config_model.h"
#include "ads/config/insert_ad_config_model.h"
#include "ads/play_state.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "framework/constants/ad_codes.h"
#include "framework/helpers/global_func.h"

namespace tovik {
namespace {

using Reason = VexraErrorType;

constexpr int kInterstitialsPerDay = 5;

// The result is false in every case, so a caller can return it directly or place it after `||` to
// attach a reason to a failed test.
bool Refuse(AdType type, Reason reason, std::string_view detail = "-") {
  if (type == AdType::Insert) ReportInterstitialRefusal(reason, detail);
  return false;
}

Json DisplayConfig() { return GetModelData(ModelName::kAdsConfig).Find("displayConfig"); }

// Only the text "1" switches something on; another value, such as "true", counts as off.
bool IsOn(const Json& switches, std::string_view name) { return switches.GetString(name) == "1"; }

// Builds names such as "SideBannerSwitch". A side level wins over a master match, and a banner in
// a master match uses the "Main" name. `kKinds` is indexed by the enum's value, so its order must
// follow `AdType`; OpenScreen leaves before the lookup.
std::string SwitchName(AdType type) {
  constexpr const char* kKinds[] = {"Reward", "Insert", "Banner", "Info"};
  if (type == AdType::OpenScreen) return {};
  const bool master = PlayState::IsInMasterMatch() && type != AdType::Banner;
  const char* mode = PlayState::IsInSideLevel() ? "Side" : master ? "Master" : "Main";
  return fmt::format("{}{}Switch", mode, kKinds[static_cast<int>(type)]);
}

// An unknown level counts as 0, so a start level of 1 or more holds the advertisement back until
// the player's model exists.
int CurrentLevel() { return PlayState::CurrentLevel().value_or(0); }

/// Only after a test that has found the model.
bool HasReachedStartLevel(std::string_view placement) {
  return CurrentLevel() >= GetModel<AdsConfigModel>().GetAdStartLevel(placement);
}

}  // namespace

bool AdGates::CheckCanShowAD(std::string_view adPos, AdType type) const {
  if (PlayState::IsInSideLevel()) return Refuse(type, Reason::is_side);
  if (!Network::IsReachable()) return Refuse(type, Reason::NET_error);
  if (!CheckCanShowAdBySwitch(type)) return false;
  // Other types pass on the switch alone here; banners and interstitials have their start levels
  // tested in gates of their own.
  if (type != AdType::Incentive && type != AdType::NativeFeed) return true;
  return HasReachedStartLevel(adPos) && CheckCanShowAdByPlayTimes(adPos, type);
}

// Tests the switch and the cap only, with no test of connection or start level.
bool AdGates::CheckCanShowADInSideLevel(std::string_view adPos, AdType type) const {
  return CheckCanShowAdBySwitch(type) && CheckCanShowAdByPlayTimes(adPos, type);
}

bool AdGates::CanPlayInfoAd(std::string_view key, bool isSideLevel) const {
  return isSideLevel ? CheckCanShowADInSideLevel(key, AdType::NativeFeed) : CheckCanShowAD(key, AdType::NativeFeed);
}

bool AdGates::CheckCanShowADForInsert(std::string_view adPos) const {
  if (!Network::IsReachable()) return Refuse(AdType::Insert, Reason::NET_error);
  if (!CheckCanShowAdBySwitch(AdType::Insert)) return false;
  // The switch test above has already refused if this model has no data, so it must stay ahead of
  // this line.
  InsertAdConfigModel& rules = GetModel<InsertAdConfigModel>();
  const double sinceReward = GlobalFunc::CurrentTimeSec() - lastRewardPlayTime;
  // With a required gap of 60 seconds, an interstitial 42.3 seconds after a rewarded video is
  // refused with the detail "42.3"; at exactly 60 it passes.
  if (sinceReward < rules.InsertSpaceSecondByReward()) {
    return Refuse(AdType::Insert, Reason::reward_time, fmt::format("{:.1f}", sinceReward));
  }
  if (CurrentLevel() < rules.InsertStartLevel(adPos)) return Refuse(AdType::Insert, Reason::low_start_level);
  return rules.CanPlayShowInsertAd(adPos);
}

bool AdGates::CheckCanShowBannerAd(std::string_view pos) const {
  return CheckCanShowAdBySwitch(AdType::Banner) && HasReachedStartLevel(pos) &&
         CheckCanShowAdByPlayTimes(pos, AdType::Banner);
}

bool AdGates::CheckCanShowOpenScreenAd() const {
  // This switch is a number, on when it is not 0, unlike the "1" texts that `IsOn` reads. Testing
  // it first also ensures that the model exists for the start level.
  return DisplayConfig().GetInt("switch", KvConst::ADSwitch::OpenScreenSwitch) != 0 &&
         HasReachedStartLevel(KvConst::ADBtnPos::OpenScreen) &&
         CheckCanShowAdByPlayTimes(KvConst::ADBtnPos::OpenScreen, AdType::OpenScreen);
}

bool AdGates::CheckCanShowAdBySwitch(AdType type) const {
  // Interstitials have their switches in a model of their own; the other types share the display
  // configuration.
  const Json source = type == AdType::Insert ? GetModelData(ModelName::kInsertAdConfig) : DisplayConfig();
  if (!source) return Refuse(type, Reason::no_model);
  const Json switches = source.Find("switch");
  if (!switches) return Refuse(type, Reason::no_model_switch);
  const std::string name = SwitchName(type);
  // A switch that is absent refuses just as a closed one does, but with a different reason, so the
  // two can be told apart in the reports.
  if (!switches.Has(name)) return Refuse(type, Reason::no_model_switch_insert);
  return IsOn(switches, name) || Refuse(type, Reason::switch_close);
}

bool AdGates::CheckCanShowAdByPlayTimes(std::string_view pos, AdType type) const {
  // The cap and the count must both use the resolved name, or views would be measured against
  // another placement's limit.
  const std::string placement = AdsConfigModel::Resolve(pos);
  if (!DisplayConfig()) return Refuse(type, Reason::no_config);
  const Json caps = DisplayConfig().Find("maxAdsTimes");
  if (!caps) return Refuse(type, Reason::no_config_max);
  const std::optional<int64_t> cap =
      type == AdType::Insert ? kInterstitialsPerDay : ToInteger(caps.GetString(placement));
  // A cap that is not an integer refuses the placement instead of leaving it unlimited.
  if (!cap) return false;
  const int count = GetModel<AdsConfigModel>().PlayTimes(placement);
  // With a cap of 3, a count of 2 still passes and a count of 3 is refused.
  return count < *cap || Refuse(type, Reason::no_play_count, std::to_string(count));
}

bool AdGates::CheckCanLoadAd(AdType type) const {
  using namespace KvConst::ADSwitch;
  if (type == AdType::Incentive) return true;
  // These switches decide what is loaded; those of `InsertAdConfigModel` decide what may play.
  const Json switches = DisplayConfig().Find("switch");
  // What counts is that the level is known, not its value. Apart from Incentive the type plays no
  // part: one open interstitial switch, in whichever mode, lets it load.
  return PlayState::CurrentLevel() &&
         (IsOn(switches, SideInsertSwitch) || IsOn(switches, MainInsertSwitch) || IsOn(switches, MasterInsertSwitch));
}

}  // namespace tovik
