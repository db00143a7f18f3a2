/*
 * Decides whether an interstitial may play after a level, and keeps the counters that the decision
 * rests on. A return to the hall requests rules; the reply goes through GetServeConfig to SetData,
 * which puts the stored rule sets in force. CanPlayShowInsertAd then tries the two rules and
 * leaves in num which one was found due. AfterPlayProcessData reads num, so it belongs after a
 * check that allowed the same placement, with no other check between them.
 */
#include "ads/config/insert_ad_config_model.h"

#include <algorithm>

#include "ads/ad_types.h"
#include "ads/play_state.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/server.h"
#include "framework/facade/unity_facade.h"
#include "framework/helpers/global_func.h"
#include "player/layers/layer_config_model.h"

namespace tovik {
namespace {

// Serves while no rule set is in force, as before the first SetData.
constexpr int kStartLevelWithoutRules = 15;
constexpr auto& kLevelsSince = KvConst::ADInsert::successfulWindowOpenLevelTime;
constexpr auto& kLastByTime = KvConst::ADInsert::InsertOpenTime;
constexpr char kSpacing[] = "InsertSpaceSecondByReward";
constexpr const char* kServerSections[] = {"switch", "SuccessInsert", "FailInsert"};
constexpr char kLevelRule[] = "LevelConfig", kTimeRule[] = "SecondConfig";

bool IsAfterWin(std::string_view placement) { return placement == KvConst::ADBtnPos::MainSuccesInsert; }
const char* CountersKey(std::string_view placement) {
  return IsAfterWin(placement) ? "successMaxTimes" : "failMaxTimes";
}

}  // namespace

TOVIK_MODEL(InsertAdConfigModel);

InsertAdConfigModel::InsertAdConfigModel() : StoredModel(kName) { Init(); }

void InsertAdConfigModel::Init() {
  if (LoadOrSeed("Configs/InsertAdsConfig")) FixDataForOldUser();
  Save();
  Listen(NOTICE_BACK_TO_HALL, [this] { RequestProfileRule(); });
  Listen(Notice_profile_rule, [this](const Json& result) { GetServeConfig(result); });
}

void InsertAdConfigModel::FixDataForOldUser() const {
  for (const char* ruleSet : {"SuccessInsert", "FailInsert"}) {
    for (const char* name : {kLevelRule, kTimeRule}) {
      const Json rule = GetValue(ruleSet, name);
      // An empty list excludes no level, so an older rule behaves as before. The method can be
      // const because it writes through a Json handle.
      if (rule.IsObject() && !rule.Has("notInsertLevel")) rule.Set("notInsertLevel", Json::Array());
    }
  }
}

void InsertAdConfigModel::RequestProfileRule() const {
  Request("profile_rule", Json::Object({{"group", KvConst::ProfileRuleKeys::InsertADConfig}}));
}

// The replies of all rule groups arrive here, and any of them puts the stored rules in force.
void InsertAdConfigModel::GetServeConfig(const Json& result) {
  const std::vector<Json::Member> layers = result.Find("rule_config").Members();
  // A reply without layers saves but doesn't put the stored rules in force.
  if (layers.empty()) return Save();
  // Looks at the first layer alone, so the order of the reply's members matters if there are
  // several.
  if (const auto& [sn, layer] = layers.front(); !sn.empty()) {
    if (!layer || layer.IsNull()) return;
    if (layer.Has("InsertConfig")) {
      const Json config = layer.Find("InsertConfig");
      for (const char* key : kServerSections) {
        // A section is replaced whole, and one absent from the reply keeps its stored rules.
        if (config.Has(key)) data.Set(key, config[key].Clone());
      }
      if (config.Has(kSpacing)) data.Set(kSpacing, config.GetInt(kSpacing));
      LayerConfigModel::Instance().SetLayerSN(KvConst::ProfileRuleKeys::InsertADConfig, sn);
    }
  }
  SetData();
  Save();
}

// These members hold handles to the sections, so it must run again after a section is replaced;
// otherwise the checks would go on reading the old one.
void InsertAdConfigModel::SetData() {
  _successConfig = GetValue("SuccessInsert");
  _failConfig = GetValue("FailInsert");
}

int InsertAdConfigModel::InsertStartLevel(std::string_view placement) const {
  const Json& ruleSet = IsAfterWin(placement) ? _successConfig : _failConfig;
  return ruleSet ? ruleSet.GetInt("start_level") : kStartLevelWithoutRules;
}

// LevelFirst picks which rule is tried first; the other gets its turn if that one refuses. With
// LevelFirst set, a level rule not yet due and a time rule that is due, the time rule allows it
// and num becomes 1. An excluded level refuses before num is touched, so num means something only
// after a true result.
bool InsertAdConfigModel::CanPlayShowInsertAd(std::string_view placement) {
  adConfig = IsAfterWin(placement) ? _successConfig : _failConfig;
  maxTimes = GetValue(CountersKey(placement));
  // Only the first rule's excluded levels count.
  if (adConfig.GetBool("LevelFirst")) {
    return CheckCurrentLevelCanShowInsert(adConfig.Find(kLevelRule), placement) &&
           (CheckLevelCanShow(adConfig.Find(kLevelRule)) || CheckTimeCanShow(adConfig.Find(kTimeRule)));
  }
  return CheckCurrentLevelCanShowInsert(adConfig.Find(kTimeRule), placement) &&
         (CheckTimeCanShow(adConfig.Find(kTimeRule)) || CheckLevelCanShow(adConfig.Find(kLevelRule)));
}

bool InsertAdConfigModel::CheckCurrentLevelCanShowInsert(const Json& rule, std::string_view placement) const {
  // A missing first rule refuses outright, even if the second rule exists.
  if (!rule) return false;
  // A win has already raised the current level.
  const int level = PlayState::CurrentLevel().value_or(0) - (IsAfterWin(placement) ? 1 : 0);
  // After winning level 20 the current level is 21, and 20 is looked up; after losing level 20 it
  // is 20 as it stands.
  if (std::ranges::count(rule.GetInts("notInsertLevel"), level) == 0) return true;
  ReportInterstitialRefusal(VexraErrorType::no_insert_level);
  return false;
}

// With space_level 3, a count of 2 refuses and a count of 3 goes on to the cap.
bool InsertAdConfigModel::CheckLevelCanShow(const Json& rule) {
  if (!rule.GetBool("is_open") || GetInt(kLevelsSince) < rule.GetInt("space_level")) return false;
  // Set before the cap is checked, because CheckInsertMaxTimes chooses its counter by it.
  num = kByLevel;
  return CheckInsertMaxTimes(rule);
}

bool InsertAdConfigModel::CheckTimeCanShow(const Json& rule) {
  const double secondsSince = GlobalFunc::CurrentTimeSec() - static_cast<double>(GetLong(kLastByTime));
  // A gap exactly equal to space_second is enough. A last time of 0 gives a huge gap, so the
  // spacing doesn't hold back the first one.
  if (!rule.GetBool("is_open") || secondsSince < rule.GetInt("space_second")) return false;
  num = kByTime;
  return CheckInsertMaxTimes(rule);
}

bool InsertAdConfigModel::CheckInsertMaxTimes(const Json& rule) const {
  if (num != kByLevel && num != kByTime) return false;
  // With max_times 5, a counter of 4 allows one more and 5 refuses; a cap of 0 blocks the rule.
  // The counters are those CanPlayShowInsertAd fetched for the placement.
  return maxTimes.GetInt(num == kByLevel ? "levelTimes" : "secondTimes") < rule.GetInt("max_times");
}

void InsertAdConfigModel::AfterPlayProcessData(std::string_view placement) {
  if (num == kByLevel || num == kByTime) {
    const char* counter = num == kByLevel ? "levelTimes" : "secondTimes";
    const Json counters = data.Ensure(CountersKey(placement));
    counters.Set(counter, counters.GetInt(counter) + 1);
    // Restarts the spacing of the rule that allowed it and leaves the other's running. One allowed
    // by time doesn't clear the levels counted so far.
    num == kByLevel ? data.Set(kLevelsSince, 0) : data.Set(kLastByTime, GlobalFunc::CurrentTimeSec());
  }
  Save();
}

void InsertAdConfigModel::CountLevelStart() {
  // Grows until an interstitial allowed by the level rule sets it back to 0.
  data.Set(kLevelsSince, GetInt(kLevelsSince) + 1);
  Save();
}

}  // namespace tovik
