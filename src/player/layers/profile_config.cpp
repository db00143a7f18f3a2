/*
 * Asks the server for the player's profile and applies the reply: it stores the player's groups,
 * starts downloads of newer difficulty and advertising tables, checks the chest version and sets
 * the shop's state. Downloads finish later, outside `Apply`, and each records its version only
 * together with its table. Thus a table that was refused keeps its old version, and the next reply
 * that offers the new one starts the download again.
 */
#include "player/layers/profile_config.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "framework/constants/notices/device.h"
#include "framework/framework.h"
#include "player/chests/chest_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "rules/difficulty/difficulty_score_helper.h"
#include "rules/download/util_download_zip.h"
#include "shell/network/protocol_config.h"

namespace tovik {
namespace {

/// A difficulty table that the server can replace.
struct Table {
  // Names the model whose whole document the download replaces.
  const char* model;
  /// The members of the reply that offer the table.
  const char *versionKey, *urlKey;
  /// The object that a download must have.
  const char* content;
};

constexpr Table kTables[] = {
    {ModelName::kDifficultConfig, "difficult_config_version", "difficult_config_url", "level_config"},
    {ModelName::kDayDifficultConfig, "difficult_config_base_day_version", "difficult_config_base_day_url",
     "levels_config"},
};

constexpr std::string_view kTableFolder = "Pack/DiffConfig";
constexpr std::string_view kAdVersionKey = "mainADRewardVersion";
// 8 MiB, the most that `Down` lets a reply hold.
constexpr size_t kMaxTableBytes = size_t{8} << 20;

void Update(const Table& table, const Json& reply) {
  const Json version = reply.Find(table.versionKey);
  const std::string url = reply.GetString(table.urlKey);
  // Nothing is fetched without a version and an address, or when the stored version is the one
  // offered: with "3" stored, "3" is skipped and "4" is fetched.
  if (!version || url.empty() || version.GetString() == GetModelData(table.model).GetString("version")) return;
  // Runs after `Update` has returned. The version is therefore copied, while the table may be held
  // by reference because `kTables` lasts for the whole run.
  const auto install = [&table, version = version.GetString()](const std::string& text) {
    const Json download = Json::TryParse(text);
    if (!download.Find(table.content).IsObject()) return;
    BaseModel* model = GetModel(table.model);
    if (!model) return;
    model->data = download;
    // Has to follow the replacement, which discards the old document along with its version. The
    // next `Update` compares against this value.
    model->data.Set("version", version);
    SaveStored(table.model, model->data);
  };
  Util_DownloadZip::DownConfigData(url, {kNoOwner, install});
}

/// The table of that version is in place.
void SuccessfulPack(const std::string& version) {
  BaseModel* model = GetModel(ModelName::kAdsConfig);
  model->data.Set(kAdVersionKey, version);
  // Writes the table and its version together: `Down` puts the table into the model but leaves
  // saving to this step.
  SaveStored(ModelName::kAdsConfig, model->data);
}

void UpdateAdRewards(const Json& reply, const ProfileConfig::AdTableDownload& down) {
  // A reply that names no version leaves the table alone.
  if (!reply.Has("global_ad_config_version")) return;
  const std::string version = reply.GetString("global_ad_config_version");
  if (GetModelData(ModelName::kAdsConfig).GetString(kAdVersionKey) == version) return;
  // The version is handed on to be recorded when the download is done; recording it now would stop
  // a failed one from being tried again.
  down(reply.GetString("global_ad_config_url"), [version] { SuccessfulPack(version); });
}

void PrepareTableFolder() {
  std::error_code ignored;
  // An error is let pass, so that the rest of the reply is still applied.
  std::filesystem::create_directories(DataFolder::Resolve(kTableFolder), ignored);
}

void SetLayer(UserInfoModel& user, const std::string& layer) {
  // Only a change of layer is announced and logged, with the level at which it happened.
  if (user.userLayer() != layer) {
    user.data.Set("userLayer", layer).Set("changeLayerLevel", user.currentLevel());
    SendNotification(NOTICE_USERLAYER_CHANGE);
    BIClientLog::HALL_USER_LAYER_INFO(layer, user.GetString("userStartLayer"), user.currentLevel(), 0);
  }
  // Set once and then kept: a first layer "B" followed by "C" leaves "B" here. It comes after the
  // log entry, so the entry for a player's first layer carries an empty start layer.
  if (user.GetString("userStartLayer").empty()) user.data.Set("userStartLayer", layer);
}

void SetCategory(UserInfoModel& user, const std::string& category, const Json& returnScores) {
  // Leaving early on an unchanged category also keeps repeated "returning" replies from starting
  // the returning player's scores anew.
  if (user.GetString("userCategory") == category) return;
  user.data.Set("userCategory", category);
  if (category == "returning") DifficultyScoreHelper::SetStartRecurUser(returnScores);
}

}  // namespace

void ProfileConfig::Refresh(Owner owner, std::function<void(const Json& reply)> handler) {
  // The listener is in place before the request goes out, so the reply finds it.
  RegisterListener(ProtocolConfig::NoticeOf("profile_config"), owner, std::move(handler));
  Request("profile_config");
}

void ProfileConfig::Refresh(Owner owner, Json& lastReply) {
  // `lastReply` is held by reference and written on each reply, so it must live at least as long
  // as `owner`.
  Refresh(owner, [&lastReply](const Json& reply) {
    lastReply = reply;
    Apply(reply);
  });
}

void ProfileConfig::Apply(const Json& reply) {
  Apply(reply, [](const std::string& url, std::function<void()> onDone) { Down(url, FailPack, std::move(onDone)); });
}

void ProfileConfig::Down(const std::string& url, Failure onFail, std::function<void()> onDone) {
  // Each response ends in exactly one of the two callbacks. The table is touched only after the
  // status, the shape of the body and the model have been checked.
  const auto received = [onFail = std::move(onFail), onDone = std::move(onDone)](const HttpResponse& response) {
    if (!response.IsSuccess()) return onFail("loadADRewardJson error:" + response.error);
    const Json body = Json::TryParse(response.body);
    if (!body.Find("reward").IsObject() && !body.Find("reward").IsArray()) {
      return onFail("loadADRewardJson error:the table has no \"reward\"");
    }
    BaseModel* model = GetModel(ModelName::kAdsConfig);
    if (!model) return onFail("loadADRewardJson error:there is no advertising model");
    // Replaces this one key; the other advertising settings stay.
    model->data.Set("mainADRewardConfig", body["reward"]);
    onDone();
  };
  Http::Get({.url = url, .timeout = 30, .maxBytes = kMaxTableBytes}, {kNoOwner, received});
}

void ProfileConfig::FailPack(const std::string& text) { Errors::Record("loadADRewardJsonError: " + text); }

void ProfileConfig::Apply(const Json& reply, const AdTableDownload& down) {
  UserInfoModel& user = UserInfoModel::Instance();
  if (const Json group = reply.Find("ability_group")) user.data.Set("abilityGroup", group.GetString());
  if (const Json layer = reply.Find("difficult_group")) SetLayer(user, layer.GetString());
  if (const Json category = reply.Find("user_category")) {
    SetCategory(user, category.GetString(), reply.Find("difficult_return_config"));
  }
  PrepareTableFolder();
  for (const Table& table : kTables) Update(table, reply);
  UpdateAdRewards(reply, down);
  if (const Json version = reply.Find("chest_config_version"))
    ChestHelper::CheckChestConfigVersion(version.GetString());
  if (const Json shop = reply.Find("shop_setting")) {
    // Any status other than "open" closes the shop. `SetShopType` does not save, so the next line
    // does.
    LayerConfigModel::Instance().SetShopType(shop.GetString("status") == "open");
    LayerConfigModel::Instance().Save();
  }
}

}  // namespace tovik
