// How `LayerConfigModel` applies the server's rules. A value that cannot be right leaves the last good one in force.

#include "engine/net/url.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "rules/download/util_download_zip.h"

namespace tovik {
namespace {

namespace Group = KvConst::ProfileRuleKeys;

// How a sent value is checked and converted before it may enter the document.
enum class Value { Whole, PositiveWhole, Hours, Flag, Block };

/// A rule that sets one key of the document.
struct PlainRule {
  // The member of the sent rule; its presence picks this entry.
  const char* field;
  // The key written in the document, which may differ from the member: "LifeTime" is stored as
  // "SelfRecoveryHeart".
  const char* key;
  Value value;
  // The name under which the layer's serial is recorded once the value has been set.
  const char* group;
};

constexpr PlainRule kPlainRules[] = {
    {"LifeSwitch", "heart", Value::Whole, Group::Life_reduce},
    {"LifeTime", "SelfRecoveryHeart", Value::Hours, Group::Life_renew_time},
    {"Maxlife", "Max_life", Value::PositiveWhole, Group::Max_life},
    {"Maxlifebox", "Maxlifebox", Value::Whole, Group::Team_max_life},
    {"AdsFiveMovesTime", "addFivemoves", Value::Whole, Group::Ad_add_moves},
    {"rate_open", "rate_open", Value::Whole, Group::Ios_Rate},
    {"activity", "activity", Value::Block, Group::Activity_Level},
    {"Shop_Retime", "Shop_Retime", Value::Whole, Group::Shop_Retime},
    {"outoflives_hascoin", "outoflives_hascoin", Value::Flag, Group::OutOfLives},
};

/// None when the value is not acceptable.
Json Read(const Json& sent, Value value) {
  // The upper limit for `Hours`: 0.5 is accepted, while 0, a negative number and 9000 are refused.
  // `HeartHelper` turns the stored hours into milliseconds, and the limit keeps that product
  // small.
  constexpr float kHoursInAYear = 8760;
  switch (value) {
    case Value::Whole:
      return sent.GetInt();
    case Value::PositiveWhole:
      return sent.GetInt() > 0 ? Json(sent.GetInt()) : Json();
    case Value::Hours:
      return sent.GetFloat() > 0 && sent.GetFloat() <= kHoursInAYear ? Json(sent.GetFloat()) : Json();
    case Value::Flag:
      return sent.GetBool();
    case Value::Block:
      // Cloned, so that the document holds a block of its own and not a part of the reply.
      return sent.IsObject() ? sent.Clone() : Json();
  }
  return {};
}

const char* Apply(const PlainRule& plain, const Json& rule, const Json& document) {
  const Json value = Read(rule.Find(plain.field), plain.value);
  // Returning no group tells the caller that the document is unchanged, so no serial is recorded
  // for a refused value.
  if (!value) return nullptr;
  document.Set(plain.key, value);
  return plain.group;
}

/// A block that has one name in the rule, the document and the groups.
const char* ApplyBlock(const char* name, const Json& rule, const Json& document) {
  return Apply({name, name, Value::Block, name}, rule, document);
}

}  // namespace

// Takes only the first member of "rule_config": its name is the layer's serial and its value holds
// the rules. A first member named "L2" with {"Maxlife": 6} sets "Max_life" to 6 and records "L2"
// for that group.
void LayerConfigModel::GetServeConfig(const Json& reply) {
  const std::vector<Json::Member> layers = reply.Find("rule_config").Members();
  if (layers.empty() || !layers.front().value.IsObject()) return;
  const auto& [layerSN, rule] = layers.front();
  if (const char* group = ApplyRule(rule, reply.GetString("group"), layerSN)) SetLayerSN(group, layerSN);
  // Needed although `SetLayerSN` saves, because that returns early when the serial is unchanged,
  // and a rule may bring new values under the same serial.
  Save();
}

const char* LayerConfigModel::ApplyRule(const Json& rule, std::string_view group, std::string_view layerSN) {
  // Rules are told apart by their members, and only the first that fits applies.
  for (const PlainRule& plain : kPlainRules) {
    if (!rule.Has(plain.field)) continue;
    // A known member with a refused value ends the search, so the rule is not tried against the
    // later cases.
    if (!Apply(plain, rule, data)) return nullptr;
    if (plain.group == Group::Ios_Rate) _rateIsGetRequest = true;
    if (plain.group == Group::Max_life) {
      // The new maximum has to be in force before the notice, so that listeners count against it.
      ApplyMaxLife();
      SendNotification(NOTICE_CHANGE_HEART);
    }
    return plain.group;
  }
  if (rule.Has("outofmoves_luckyspin")) {
    // The content goes to the listeners and is not written to the document here; only the serial
    // is recorded.
    SendNotification(NOTICE_MOVES_LUCKYSPIN_CONFIG_BACK, rule.Find("outofmoves_luckyspin"));
    return Group::Outofmoves_luckyspin;
  }
  // Recognised by the group named in the reply, not by a member, as are the chest goals at the
  // end.
  if (group == Group::Package) {
    Util_DownloadZip::CheckServerLevelData(rule, Util_DownloadZip::kLevelVersion);
    return nullptr;
  }
  if (rule.Has(Group::PiggyBank)) return ApplyBlock(Group::PiggyBank, rule, data);
  if (rule.Has("medalMatch")) {
    SendNotification(NOTICE_MEDAL_MATCH_CONFIG_BACK, rule.Find("medalMatch"));
    return Group::MedalMatch;
  }
  if (rule.Has("pic_url")) {
    HandelNewPackageData(rule);
    return Group::NewPackage;
  }
  if (rule.Has(Group::StartPopAutoShowLevel)) return ApplyBlock(Group::StartPopAutoShowLevel, rule, data);
  if (rule.Has("join_level_limit")) {
    // Written into the existing block, so its other keys stay as they are.
    data["ticket_match"].Set("is_open", rule.GetBool("is_open")).Set("start_level", rule.GetInt("join_level_limit"));
    return Group::TicketMatchConfig;
  }
  if (rule.Has("OutOfMoveTimer")) {
    // The three values are copied one by one, so other members of the sent block do not reach the
    // document.
    const Json sent = rule["OutOfMoveTimer"];
    data["OutOfMoveTimer"]
        .Set("hasTimer", sent.GetBool("hasTimer"))
        .Set("closeWindow", sent.GetBool("closeWindow"))
        .Set("second", sent.GetInt("second"));
    return Group::OutOfMove_timer;
  }
  if (rule.Has("daily_ad_reward")) {
    SetDailyAdRewardConfig(rule);
    return Group::DailyAdReward;
  }
  if (group == Group::OpenChestConfig) ApplyChestGoals(rule, layerSN);
  return nullptr;
}

void LayerConfigModel::ApplyChestGoals(const Json& rule, std::string_view layerSN) {
  // They stay pending until the present chest has been opened; 0 stands for no change.
  const int starGoal = std::max(rule.GetInt(Group::starchest_goal), 0);
  // These top-level keys hold the pending goals; the goals in force are under
  // "local_chest_config", where `StarChestGoal` reads them. A negative number is stored as 0.
  data.Set(Group::starchest_goal, starGoal)
      .Set(Group::levelchest_goal, std::max(rule.GetInt(Group::levelchest_goal), 0));
  SetLayerSN(Group::OpenChestConfig, layerSN);
  const bool chestIsEmpty = UserInfoModel::Instance().GetInt("server", "hallBoxData", "starCount") == 0;
  // Listeners hear at once only if the present chest holds no stars. With 15 in force and 20 sent,
  // a star count of 0 sends the notice and a count of 4 does not.
  if (starGoal != 0 && starGoal != StarChestGoal() && chestIsEmpty) SendNotification(NOTICE_USER_INFO_CHANGE);
}

void LayerConfigModel::HandelNewPackageData(const Json& packData) {
  const std::string link = packData.GetString("download_url");
  const std::optional<Url> address = Url::Parse(link);
  newPackage.isOpen = packData.GetBool("is_open");
  newPackage.word = packData.GetString("word");
  // A link that does not parse or is no web address becomes empty, and `CheckCanShowNewPackage`
  // then refuses the offer.
  newPackage.url = address && address->IsWeb() ? link : "";
  newPackage.maxCount = packData.GetInt("pupop_up");
  // A closed offer still replaces the texts and the count above, but fetches no picture.
  if (!newPackage.isOpen) return;
  // The offer's picture is drawn 640 by 700; without it the offer shows no picture.
  Util_DownloadZip::DownLoadImage(packData.GetString("pic_url"), 640, 700,
                                  {kNoOwner, [this](Sprite picture) { newPackage.sprite = std::move(picture); }}, {});
}

}  // namespace tovik
