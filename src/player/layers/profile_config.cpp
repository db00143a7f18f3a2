#include "player/layers/profile_config.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices.h"
#include "framework/framework.h"
#include "player/chests/chest_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "rules/difficulty/difficulty_score_helper.h"
#include "rules/download/util_download_zip.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

/// A table that a model holds and the server can replace.
struct Table {
  const char* model;
  /// The reply has this name with "_version" and with "_url".
  const char* replyKey;
  const char* versionKey;
  /// The object that a download must have.
  const char* content;
  /// Where that object goes in the model's document; null when the download is the whole document.
  const char* destination = nullptr;
};

constexpr Table kTables[] = {
    {ModelName::kDifficultConfig, "difficult_config", "version", "level_config"},
    {ModelName::kDayDifficultConfig, "difficult_config_base_day", "version", "levels_config"},
    {ModelName::kAdsConfig, "global_ad_config", "mainADRewardVersion", "reward", "mainADRewardConfig"},
};

void Install(const Table& table, const Json& download, const std::string& version) {
  if (!download.Find(table.content).IsObject()) return;
  BaseModel& model = GetModel(table.model);
  if (table.destination) {
    model.data.Set(table.destination, download[table.content]);
  } else {
    model.data = download;
  }
  model.data.Set(table.versionKey, version);
  SaveStored(table.model, model.data);
}

void Update(const Table& table, const Json& reply) {
  const Json version = reply.Find(fmt::format("{}_version", table.replyKey));
  const std::string url = reply.GetString(fmt::format("{}_url", table.replyKey));
  if (!version || url.empty() || version.GetString() == GetModelData(table.model).GetString(table.versionKey)) return;
  const auto install = [&table, version](const std::string& text) {
    Install(table, Json::TryParse(text), version.GetString());
  };
  Util_DownloadZip::DownConfigData(url, {kNoOwner, install});
}

void SetLayer(UserInfoModel& user, const std::string& layer) {
  if (user.userLayer() != layer) {
    user.data.Set("userLayer", layer).Set("changeLayerLevel", user.currentLevel());
    SendNotification(NOTICE_USERLAYER_CHANGE);
    BIClientLog::HALL_USER_LAYER_INFO(layer, user.GetString("userStartLayer"), user.currentLevel(), 0);
  }
  if (user.GetString("userStartLayer").empty()) user.data.Set("userStartLayer", layer);
}

void SetCategory(UserInfoModel& user, const std::string& category, const Json& returnScores) {
  if (user.GetString("userCategory") == category) return;
  user.data.Set("userCategory", category);
  if (category == "returning" && returnScores) DifficultyScoreHelper::SetStartRecurUser(returnScores);
}

}  // namespace

void ProfileConfig::Refresh(Owner owner) {
  RegisterListener(ProtocolConfig::NoticeOf("profile_config"), owner, &ProfileConfig::Apply);
  Request("profile_config");
}

void ProfileConfig::Apply(const Json& reply) {
  UserInfoModel& user = UserInfoModel::Instance();
  if (const Json group = reply.Find("ability_group")) user.data.Set("abilityGroup", group.GetString());
  if (const Json layer = reply.Find("difficult_group")) SetLayer(user, layer.GetString());
  if (const Json category = reply.Find("user_category")) {
    SetCategory(user, category.GetString(), reply.Find("difficult_return_config"));
  }
  for (const Table& table : kTables) Update(table, reply);
  if (const Json version = reply.Find("chest_config_version"))
    ChestHelper::CheckChestConfigVersion(version.GetString());
  if (const Json shop = reply.Find("shop_setting")) {
    LayerConfigModel::Instance().SetShopType(shop.GetString("status") == "open");
    LayerConfigModel::Instance().Save();
  }
}

}  // namespace tovik
