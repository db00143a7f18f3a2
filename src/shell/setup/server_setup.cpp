/*
 * Passes each part of the server's setup reply to the model or helper that keeps it, and takes
 * advertising settings from rule replies. `CheckSetUpData` walks `kSections` in order and then the
 * sections registered through `AddSection`, which must therefore happen before the reply is
 * handled. `onGetServeConfig` is a separate path that looks at one rule per reply.
 */
#include "shell/setup/server_setup.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/device.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/layers/layer_config_model.h"
#include "player/personal_info/personal_info_model.h"
#include "player/red_paper/red_paper_config_model.h"
#include "player/tasks/hall_task_model.h"
#include "rules/download/util_download_zip.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

// The guide is enabled only while the player's game document has no "team". Without a "level" the
// stored guide stays as it was.
void SetTeamGuide(const Json& section) {
  if (!section.Has("level")) return;
  UserInfoModel& user = UserInfoModel::Instance();
  user.Server()
      .Ensure("teamInviteGuide")
      .Set("level", section.GetInt("level"))
      .Set("enable", !user.Game().Find("team"));
  user.Save();
}

void SetRedEnvelopes(const Json& section) {
  if (!section.Has("is_open")) return;
  // Stored before the notice goes out, so that its listeners find the new settings.
  RedPaperConfigModel::Instance().SetConfigList(section);
  SendNotification(NOTICE_USERLAYER_CHANGE);
  const auto text = [&](const auto&... path) { return section.GetString(path...); };
  BIClientLog::REDBAG_GET_INFO(text("is_open"), text("auto_popup", "force_popup"), text("is_withdraw_open"),
                               text("is_withdraw_type"), text("auto_popup", "count_day"),
                               text("auto_popup", "count_level"), text("redbag_receive_limit_day"),
                               text("redbag_open_limit_day"), text("level_max"), text("money_max"), text("amount_max"),
                               text("new_redenvelope"), text("config", "version"));
  Util_DownloadZip::CheckServerLevelData(section.Find("config"), Util_DownloadZip::kRedPaperVersion);
}

// Only the exact text "open" opens the shop; any other status closes it. A reply without this
// section never gets here and changes nothing.
void SetShop(const Json& section) {
  LayerConfigModel::Instance().SetShopType(section.GetString("status") == "open");
  LayerConfigModel::Instance().Save();
}

struct Section {
  const char* name;
  void (*apply)(const Json& section);
};

// Sections are applied in this order, whatever their order in the reply. A null function stands
// for one that is looked up among the added sections, and the entry is skipped if none was added.
constexpr Section kSections[] = {
    {"package",
     [](const Json& offer) { Util_DownloadZip::CheckServerLevelData(offer, Util_DownloadZip::kLevelVersion); }},
    {"team_guide", SetTeamGuide},
    {"redenvelope_setting", SetRedEnvelopes},
    {"jigsaw_config", [](const Json& section) { JigsawModel::Instance().SetServerData(section); }},
    {"task_config", [](const Json& section) { HallTaskModel::Instance().SetServerData(section); }},
    {"shop_setting", SetShop},
    // The builder's own, which it adds.
    {"idle_config", nullptr},
    {"profile_config", [](const Json& section) { PersonalInfoModel::Instance().SetServerData(section); }},
    {"daily_ad_reward", [](const Json& section) { LayerConfigModel::Instance().SetDailyAdRewardConfig(section); }},
};

using Apply = void (*)(const Json&);

// A static inside a function, because `AddSection` is called while other source files initialise
// their statics. The order between files is not fixed, and this way the list exists from its first
// use.
std::vector<std::pair<std::string, Apply>>& AddedSections() {
  static std::vector<std::pair<std::string, Apply>> sections;
  return sections;
}

Apply AddedSection(std::string_view name) {
  const auto added = std::ranges::find(AddedSections(), name, &std::pair<std::string, Apply>::first);
  return added != AddedSections().end() ? added->second : nullptr;
}

bool IsKnown(std::string_view name) { return std::ranges::count(kSections, name, &Section::name) > 0; }

}  // namespace

void ServerSetup::CheckSetUpData(const Json& result) {
  const auto take = [&](std::string_view name, void (*apply)(const Json&)) {
    // A section that is absent or is not an object, such as a list or a text, is passed over
    // without calling its function.
    if (const Json section = result.Find(name); section.IsObject()) Guarded(name, std::bind_front(apply, section));
  };
  for (const auto& [name, apply] : kSections) {
    if (const Apply own = apply ? apply : AddedSection(name)) take(name, own);
  }
  for (const auto& [name, apply] : AddedSections()) {
    // The first loop has dealt with the names in the table; without this check an added
    // "idle_config" would be applied twice.
    if (!IsKnown(name)) take(name, apply);
  }
}

bool ServerSetup::AddSection(std::string name, void (*apply)(const Json& section)) {
  AddedSections().emplace_back(std::move(name), apply);
  return true;
}

void ServerSetup::onGetServeConfig(const Json& result) {
  const std::vector<Json::Member> rules = result.Find("rule_config").Members();
  if (rules.empty()) return;
  // Only the first rule counts, even if the reply holds more. Its key need only contain the rule's
  // name, so text before or after the name does no harm.
  const auto& [key, config] = rules.front();
  if (key.find(KvConst::ProfileRuleKeys::AdsLogSwitch) != key.npos) SetAdsLogSetting(config);
  if (key.find(KvConst::ProfileRuleKeys::AdsSlotIds) != key.npos) SetAdsSlotIdSetting(config);
}

void ServerSetup::SetAdsLogSetting([[maybe_unused]] const Json& config) { SDKInterface::setAdsLog(true); }

void ServerSetup::SetAdsSlotIdSetting(const Json& config) {
  using Slots = SDKBaseInfo::SystemInfo;
  // Each kind is looked at by itself and written straight to the shared setting: a config with
  // only "banner" changes the banner slot and leaves the other three.
  for (const auto& [kind, slot] : {std::pair{"reward", &Slots::vexraRewardVideoId},
                                   {"interstitial", &Slots::vexraIntersitialId},
                                   {"banner", &Slots::vexraBannerId},
                                   {"nativefeed", &Slots::vexraNativeFeedId}}) {
    if (const std::string id = config.GetString(kind); !id.empty()) *slot = id;
  }
}

}  // namespace tovik
