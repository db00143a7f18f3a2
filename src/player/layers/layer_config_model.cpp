/*
 * Keeps the rules for the player's layer in one stored document, asks the server for them, and
 * answers from them whether an advertisement or offer may be shown. A return to the hall sends a
 * request for each group of rules, and the replies come to `GetServeConfig`, which changes the
 * document and saves it. The maximum of lives is also copied to `KvConst::HeartData::MaxHeart`,
 * which the life counting reads, so it has to be applied again when the rule changes.
 */
#include "player/layers/layer_config_model.h"

#include "engine/net/network.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/props.h"
#include "framework/framework.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "rules/resources/resource_manager.h"
#include "shell/network/protocol_config.h"

namespace tovik {

TOVIK_MODEL(LayerConfigModel);

LayerConfigModel::LayerConfigModel() : StoredModel(kName) { Init(); }

void LayerConfigModel::Init() {
  if (LoadOrSeed("Configs/LayerConfig")) FixDataForOldUser();
  Save();
  // Comes after loading, since it reads "Max_life" from the document.
  ApplyMaxLife();
  Listen(NOTICE_BACK_TO_HALL, [this] { LayerConfig(); });
  Listen(ProtocolConfig::NoticeOf("profile_rule"), &LayerConfigModel::GetServeConfig);
}

void LayerConfigModel::FixDataForOldUser() {
  using namespace KvConst::ProfileRuleKeys;
  AddMissing(data, ResourceManager::LoadConfig("Configs/LayerConfig"));
  for (const std::string_view group : {Shop_Retime, OutOfLives, Outofmoves_luckyspin, PiggyBank}) {
    // An empty serial stands for a group with no layer applied yet; a serial already recorded is
    // kept.
    if (!data["sn"].Has(group)) data["sn"].Set(group, "");
  }
}

void LayerConfigModel::Save(bool) const { StoredModel::Save(); }

// At least 1, so a stored 0 or a negative number cannot leave the player with no room for a life.
void LayerConfigModel::ApplyMaxLife() const { KvConst::HeartData::MaxHeart = std::max(GetInt("Max_life"), 1); }

void LayerConfigModel::RequestProfileRule(std::string_view group) {
  Request("profile_rule", Json::Object({{"group", group}}));
}

void LayerConfigModel::LayerConfig() const {
  using namespace KvConst::ProfileRuleKeys;
  for (const std::string_view group :
       {Package, Life_reduce, Life_renew_time, Max_life, Team_max_life, Ad_add_moves, Ios_Rate, Activity_Level,
        Shop_Retime, OutOfLives, Outofmoves_luckyspin, PiggyBank, StartPopAutoShowLevel, TicketMatchConfig,
        OutOfMove_timer, OpenChestConfig, DailyAdReward}) {
    // The rating rule is asked for until one has been applied. The flag is not stored, so a new
    // run asks again.
    if (group != Ios_Rate || !_rateIsGetRequest) RequestProfileRule(group);
  }
}

void LayerConfigModel::SetLayerSN(std::string_view layerKey, std::string_view layerSN) {
  if (GetValue("sn", layerKey) == layerSN) return;
  data["sn"].Set(layerKey, layerSN);
  Save();
}

void LayerConfigModel::SetShopType(bool isOpen) {
  data.Set("is_open_shop", isOpen);
  // Sent on each call that closes the shop, even if it was closed before.
  if (!isOpen) SendNotification(NOTICE_CLOSE_SHOP);
}

bool LayerConfigModel::CheckCanShowNewPackage() const {
  // The picture arrives some time after the other members, so an open offer is held back until its
  // download has ended.
  return newPackage.isOpen && newPackage.sprite && !newPackage.word.empty() && !newPackage.url.empty();
}

void LayerConfigModel::SetDailyAdRewardConfig(const Json& jsonData) {
  const Json reward = data["daily_ad_reward"];
  if (const Json config = jsonData.Find("daily_ad_reward"); config.IsObject())
    reward.Set("server_config", config.Clone());
  if (const Json config = jsonData.Find("adConfig"); config.IsObject()) reward.Set("adConfig", config.Clone());

  const Json counts = reward.Ensure("daily_ad_other");
  const int today = GlobalFunc::CurrentLocalDays();
  // A new day resets the counts, however many days have passed: with "day_time" 100, "day" 3 and
  // today 105, "day" becomes 4, not 8. If the clock is set back, today is the smaller number and
  // the counts stay.
  if (counts.GetInt("day_time") < today) {
    counts.Set("day_time", today).Set("day", counts.GetInt("day") + 1).Set("times", 1).Set("popup_count", 0);
    reward.Set("hasPlayAdTimes", 0);
  }
  Save();
}

bool LayerConfigModel::CheckCanShowIncentiveAd(std::string_view adPos) const {
  return !MonthActivityHelper::IsInSideLevel() && Network::IsReachable() && CheckCanShowAdBySwitch(adPos) &&
         UserInfoModel::Instance().currentLevel() >= GetInt(adPos, "adConfig", "start_level") &&
         CheckCanShowAdByPlayTimes(adPos);
}

bool LayerConfigModel::CheckCanShowAdBySwitch(std::string_view adPos) const {
  return GetInt(adPos, "adConfig", "switch") == 1;
}

bool LayerConfigModel::CheckCanShowAdByPlayTimes(std::string_view adPos) const {
  const Json config = GetValue(adPos, "adConfig");
  // A place without "maxAdsTimes" gets no plays. With a limit of 3, two plays made still allow one
  // more, and three do not.
  return config.Has("maxAdsTimes") && GetInt(adPos, "hasPlayAdTimes") < config.GetInt("maxAdsTimes");
}

}  // namespace tovik
