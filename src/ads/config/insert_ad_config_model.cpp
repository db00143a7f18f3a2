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

constexpr int kStartLevelWithoutRules = 15;
constexpr auto& kLevelsSince = KvConst::ADInsert::successfulWindowOpenLevelTime;
constexpr auto& kLastByTime = KvConst::ADInsert::InsertOpenTime;
constexpr char kSpacing[] = "InsertSpaceSecondByReward";
constexpr const char* kServerSections[] = {"switch", "SuccessInsert", "FailInsert"};

bool IsAfterWin(std::string_view placement) { return placement == KvConst::ADBtnPos::MainSuccesInsert; }
const char* CountersKey(std::string_view placement) {
  return IsAfterWin(placement) ? "successMaxTimes" : "failMaxTimes";
}

bool CheckCurrentLevelCanShowInsert(const Json& rule, std::string_view placement) {
  if (!rule) return false;
  // A win has already raised the current level.
  const int level = PlayState::CurrentLevel().value_or(0) - (IsAfterWin(placement) ? 1 : 0);
  if (std::ranges::count(rule.GetInts("notInsertLevel"), level) == 0) return true;
  ReportInterstitialRefusal(VexraErrorType::no_insert_level);
  return false;
}

bool IsInsertConfig(const Json& config) {
  return config.IsObject() && std::ranges::all_of(kServerSections, [&](const char* key) {
           return !config.Has(key) || config[key].IsObject();
         });
}

}  // namespace

TOVIK_MODEL(InsertAdConfigModel);

InsertAdConfigModel::InsertAdConfigModel() : StoredModel(kName) {
  if (LoadOrSeed("Configs/InsertAdsConfig")) FixDataForOldUser();
  Save();
  Listen(NOTICE_BACK_TO_HALL, [] {
    Request("profile_rule", Json::Object({{"group", KvConst::ProfileRuleKeys::InsertADConfig}}));
  });
  Listen(Notice_profile_rule, [this](const Json& result) { GetServeConfig(result); });
}

int InsertAdConfigModel::InsertStartLevel(std::string_view placement) const {
  return RuleSet(placement) ? RuleSet(placement).GetInt("start_level") : kStartLevelWithoutRules;
}

bool InsertAdConfigModel::CanPlayShowInsertAd(std::string_view placement) {
  const bool levelFirst = RuleSet(placement).GetBool("LevelFirst");
  // Only the first rule's excluded levels count.
  return CheckCurrentLevelCanShowInsert(RuleSet(placement).Find(levelFirst ? "LevelConfig" : "SecondConfig"),
                                        placement) &&
         (Allows(levelFirst ? Rule::Level : Rule::Time, placement) ||
          Allows(levelFirst ? Rule::Time : Rule::Level, placement));
}

void InsertAdConfigModel::AfterPlayProcessData(std::string_view placement) {
  if (lastDue != Rule::None) {
    const bool byLevel = lastDue == Rule::Level;
    const char* counter = byLevel ? "levelTimes" : "secondTimes";
    const Json counters = data.Ensure(CountersKey(placement));
    counters.Set(counter, counters.GetInt(counter) + 1);
    byLevel ? data.Set(kLevelsSince, 0) : data.Set(kLastByTime, GlobalFunc::CurrentTimeSec());
  }
  Save();
}

void InsertAdConfigModel::CountLevelStart() {
  data.Set(kLevelsSince, GetInt(kLevelsSince) + 1);
  Save();
}

const Json& InsertAdConfigModel::RuleSet(std::string_view placement) const {
  return IsAfterWin(placement) ? successConfig : failConfig;
}

bool InsertAdConfigModel::Allows(Rule rule, std::string_view placement) {
  const bool byLevel = rule == Rule::Level;
  const Json config = RuleSet(placement).Find(byLevel ? "LevelConfig" : "SecondConfig");
  const double secondsSince = GlobalFunc::CurrentTimeSec() - static_cast<double>(GetLong(kLastByTime));
  const bool due =
      byLevel ? GetInt(kLevelsSince) >= config.GetInt("space_level") : secondsSince >= config.GetInt("space_second");
  if (!config.GetBool("is_open") || !due) return false;
  lastDue = rule;
  return GetInt(CountersKey(placement), byLevel ? "levelTimes" : "secondTimes") < config.GetInt("max_times");
}

void InsertAdConfigModel::FixDataForOldUser() const {
  for (const char* ruleSet : {"SuccessInsert", "FailInsert"}) {
    for (const char* name : {"LevelConfig", "SecondConfig"}) {
      if (const Json rule = GetValue(ruleSet, name); rule.IsObject()) rule.EnsureArray("notInsertLevel");
    }
  }
}

// The replies of all rule groups arrive here, and any of them puts the stored rules in force.
void InsertAdConfigModel::GetServeConfig(const Json& result) {
  const std::vector<Json::Member> layers = result.Find("rule_config").Members();
  if (layers.empty()) return Save();
  const auto& [sn, layer] = layers.front();
  if (!sn.empty() && layer.IsNull()) return;

  if (const Json config = layer.Find("InsertConfig"); !sn.empty() && IsInsertConfig(config)) {
    for (const char* key : kServerSections) {
      if (config.Has(key)) data.Set(key, config[key].Clone());
    }
    if (config.Has(kSpacing)) data.Set(kSpacing, config.GetInt(kSpacing));
    LayerConfigModel::Instance().SetLayerSN(KvConst::ProfileRuleKeys::InsertADConfig, sn);
  }
  successConfig = GetValue("SuccessInsert");
  failConfig = GetValue("FailInsert");
  Save();
}

}  // namespace tovik
