/*
 * Asks the server for the player's A/B group and writes the answer into `ABStrategyModel`.
 * `OnBound` stores the serial from the binding, puts the listener in place and sends the request
 * if `can_request` allows it. The reply reaches `UseABStrategy`, which adopts the settings, has
 * the serial checked, clears `can_request` and then asks for the profile setup.
 */
#include "shell/setup/ab_strategy.h"

#include "framework/constants/kv_const.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/server.h"
#include "framework/framework.h"
#include "player/layers/ab_strategy_model.h"
#include "rules/resources/resource_manager.h"
#include "shell/login/server_login.h"
#include "shell/login/shell_facade.h"
#include "shell/setup/skin_location.h"

namespace tovik {
namespace {

constexpr std::string_view kHallSkinKeys[] = {"page_leaderboard", "page_lives", "page_setting", "page_team",
                                              "hall_home",        "hall_top",   "hall_bottom",  "hall_common_bg"};
constexpr std::string_view kFeatureKeys[] = {"item",         "level",        "levelDiff",    "RecoveryHeartTime",
                                             "heart_time",   "item_level",   "activity",     "Teamguide",
                                             "Boosterguide", "Boostercount", "Teamduration", "piggy_data"};

// The two groups treat a missing key differently. Every skin key is written, and falls back to the
// default skin if the result is not a known folder; a feature key is written only if the setting
// has it, so the former value stays otherwise.
void Adopt(const Json& document, const Json& setting) {
  const auto adoptSkin = [&](std::string_view key) {
    document.Set(key, KnownSkin(ShellFacade::SetSkinLocation(setting.GetString(key))));
  };
  std::ranges::for_each(kStrategyKinds, adoptSkin);
  std::ranges::for_each(kHallSkinKeys, adoptSkin);
  for (const std::string_view key : kFeatureKeys) {
    if (const Json value = setting.Find(key)) document.Set(key, value.Clone());
  }
}

}  // namespace

void ABStrategy::CheckABStrategy() {
  ABStrategyModel& model = ABStrategyModel::Instance();
  const std::string sn = model.GetString("sn");
  if (std::ranges::any_of(KvConst::UseABVersion, [&](const std::string& start) { return sn.starts_with(start); }))
    return;
  // Replaces the whole document, the serial and `can_request` included.
  model.data = ResourceManager::LoadConfig("Configs/ABStrategy");
  model.Save();
}

void ABStrategy::SendABStrategy() {
  if (ABStrategyModel::Instance().GetBool("can_request")) Request("tool_ab_test_init");
}

void ABStrategy::OnBound(const Json& bindResult) {
  ABStrategyModel& model = ABStrategyModel::Instance();
  if (const std::string sn = bindResult.GetString("absn"); !sn.empty()) model.SetDataValue("sn", sn);
  // Each binding sets it up afresh.
  RemoveListener(Notice_tool_ab_test_init, &ShellFacade::Instance());
  RegisterListener(Notice_tool_ab_test_init, &ShellFacade::Instance(), UseABStrategy);
  // Has to come before `SendABStrategy`, which sends nothing while `can_request` is false.
  if (bindResult.GetBool("force_ab")) {
    model.SetDataValue("can_request", true);
    model.Save();
  }
  SendABStrategy();
}

void ABStrategy::UseABStrategy(const Json& reply) {
  ABStrategyModel& model = ABStrategyModel::Instance();
  if (reply.GetBool("status")) {
    model.SetDataValue("sn", reply.GetString("sn"));
    Adopt(model.data, reply.Find("setting"));
  }
  // Runs even after a refused request, and before `can_request` is cleared, because going back to
  // the shipped settings would overwrite that flag.
  CheckABStrategy();
  model.SetDataValue("can_request", false);
  model.Save();
  if (ServerLogin::Instance().isFirstTime) SendNotification(NOTICE_GOTO_HALLSCENE_FROM_LOGIN);
  Request("profile_setup");
}

}  // namespace tovik
