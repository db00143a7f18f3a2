/*
 * Keeps the stored advertisement document current and answers questions about start levels, counts
 * and the daily gift. Construction loads or seeds the document and then registers the listeners. A
 * new day clears the counts, while a return to the hall or a confirmed purchase asks the server
 * for rules, whose reply comes back as a separate notice. The methods that count a show all end in
 * AddIncentiveUseTime, which saves.
 */
#include "ads/config/ads_config_model.h"

#include <algorithm>

#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_document.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/payments.h"
#include "framework/constants/notices/server.h"
#include "framework/facade/unity_facade.h"
#include "framework/helpers/global_func.h"
#include "player/layers/layer_config_model.h"

namespace tovik {
namespace {

using namespace KvConst::ADBtnPos;

// Applies when the document has no displayConfig at all, not when a placement is missing from it.
constexpr int kStartLevelWithoutConfig = 10;
constexpr char kFallbackGiftCoins[] = "15";
constexpr std::string_view kCountedByDay[] = {MainStartWindow, MainSuccessWindow, MainDailyGift, MainChestDouble,
                                              MainLivesWindow};

// Json acts as a handle, so setting through a const reference changes the stored object. A key
// that is missing counts as 0 and becomes 1.
void Increment(const Json& counts, std::string_view key) { counts.Set(key, counts.GetInt(key) + 1); }

}  // namespace

TOVIK_MODEL(AdsConfigModel);

AdsConfigModel::AdsConfigModel() : StoredModel(kName) { Init(); }

// A fresh document is saved at once; the changes made to an older one reach storage with the next
// Save.
void AdsConfigModel::Init() {
  data = LoadStored(kName);
  if (data) {
    FixDataForOldPlayer();
  } else {
    data = AdsDocument::Seed();
    Save();
  }
  Listen(NOTICE_TODAY_TIME_CHANGE, [this] { ResetHasPlayAdsTimes(); });
  Listen(NOTICE_BACK_TO_HALL, [this] { SetConfigFromServer(); });
  Listen(NOTICE_CHAGRE_RESULT_CONFIRM, [this](bool succeeded) { OnChargeConfirm(succeeded); });
  Listen(Notice_profile_rule, [this](const Json& result) { OnConfigDataBack(result); });
}

void AdsConfigModel::FixDataForOldPlayer() { AdsDocument::FixDataForOldPlayer(data); }

std::string AdsConfigModel::Resolve(std::string_view placement) {
  const auto alias = KvConst::WindowAdMap.find(std::string(placement));
  return alias != KvConst::WindowAdMap.end() ? alias->second : std::string(placement);
}

int AdsConfigModel::GetAdStartLevel(std::string_view placement) const {
  const Json display = GetValue("displayConfig");
  return display ? display.GetInt("startLevel", Resolve(placement)) : kStartLevelWithoutConfig;
}

// Tries the stored reward, then the shipped one, and last the fixed text, so the caller gets a
// text even when both tables lack the entry.
std::string AdsConfigModel::MainDailyGiftCoin() {
  Json gift = GetValue("mainADRewardConfig", MainDailyGift, "default", 0);
  if (!gift) {
    gift = AdsDocument::Shipped().Find("reward", MainDailyGift, "default", 0);
    Save();
  }
  return gift ? gift.GetString("count") : kFallbackGiftCoins;
}

// The stamp is the last day of use. With stamp 100 and today 101, the stamp becomes 101 and
// mainOpenDays rises by one; a second use that day raises hasPlayTimes alone. A clock set back
// doesn't count as a new day.
void AdsConfigModel::AddUseTime(std::string_view placement) {
  if (const int today = GlobalFunc::CurrentLocalDays(); GetInt("mainDayTimes", placement) < today) {
    data.Ensure("mainDayTimes").Set(placement, today);
    Increment(data.Ensure("mainOpenDays"), placement);
  }
  AddIncentiveUseTime(placement);
}

void AdsConfigModel::AddIncentiveUseTime(std::string_view placement) {
  Increment(data.Ensure("hasPlayTimes"), placement);
  Save();
}

void AdsConfigModel::AddBannerUseTime(std::string_view placement) {
  if (const std::string key = Resolve(placement); GetValue("hasPlayTimes").Has(key)) AddIncentiveUseTime(key);
}

// Compares the name as given, without Resolve, so callers pass the placement itself and not a
// window's alias.
void AdsConfigModel::CountWatched(std::string_view placement) {
  if (std::ranges::count(kCountedByDay, placement) > 0) return AddUseTime(placement);
  AddIncentiveUseTime(placement);
}

// Writes zeros under the existing keys instead of emptying the table, because AddBannerUseTime
// ignores a placement without an entry.
void AdsConfigModel::ResetHasPlayAdsTimes() {
  const Json counts = Json::Object();
  for (const std::string& placement : GetValue("hasPlayTimes").Keys()) counts.Set(placement, 0);
  data.Set("hasPlayTimes", counts).Set("todayTime", GlobalFunc::CurrentLocalDays());
  Save();
}

void AdsConfigModel::SetConfigFromServer() {
  Request("profile_rule", Json::Object({{"group", KvConst::ProfileRuleKeys::ADTimesConfig}}));
}

void AdsConfigModel::OnChargeConfirm(bool succeeded) {
  if (succeeded) SetConfigFromServer();
}

// The replies of all rule groups arrive here; only the shape tells this one's apart.
void AdsConfigModel::OnConfigDataBack(const Json& result) {
  // Looks at the first serial alone; it must be marked true and its configuration must hold
  // maxAdsTimes, or the stored rules stay.
  const std::vector<std::string> serials = result.Find("rule_result").Keys();
  const std::string sn = serials.empty() ? "" : serials.front();
  if (const Json config = result.Find("rule_config", sn);
      !sn.empty() && result.GetBool("rule_result", sn) && config.Has("maxAdsTimes")) {
    // The comparison has to come before the serial is stored, or the two would be equal and no
    // change would be reported.
    if (sn != AD_SN()) BIClientLog::GAME_AD_LAYER_CHANGE(sn);
    AD_SN(sn);
    LayerConfigModel::Instance().SetLayerSN(KvConst::ProfileRuleKeys::ADTimesConfig, sn);
    // Replaces the whole configuration, so entries absent from the reply are gone. The clone keeps
    // the document apart from the reply's objects.
    data.Set("displayConfig", config.Clone());
  }
  Save();
}

}  // namespace tovik
