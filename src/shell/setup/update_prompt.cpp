/*
 * Finds out from a server rule whether the update window is due. `RequestUpdateWindow` registers
 * `OnUpdateRule` and then asks for the rule; the reply leaves the url and the force flag in
 * `Store` and the decision in `KvConst::NeedShowUpdateWindow`.
 */
#include "shell/setup/update_prompt.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/storage/store.h"
#include "framework/constants/codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/server.h"
#include "framework/framework.h"
#include "player/layers/layer_config_model.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

using namespace KvConst::UpdateWindowKey;
using KvConst::ProfileRuleKeys::UpdateWindow;

void OnUpdateRule(const Json& reply) {
  if (reply.GetString("group") != UpdateWindow) return;
  // Removed only once the right group has arrived, so that replies for other rules leave the
  // listener waiting.
  RemoveListener(Notice_profile_rule, UpdateWindow);
  const std::vector<Json::Member> layers = reply.Find("rule_result").Members();
  if (layers.empty()) {
    KvConst::NeedShowUpdateWindow = false;
    return BIClientLog::HALL_UPDATEWINDOW_REQUEST("success", "none");
  }
  const auto& [sn, applies] = layers.front();
  if (!applies.GetBool()) return;
  const Json config = reply.Find("rule_config", sn);
  if (!config.Has("is_force_update")) return BIClientLog::HALL_UPDATEWINDOW_REQUEST("fail", "sn");

  const bool isForced = config.GetBool("is_force_update");
  const int64_t sinceLastOffer = GlobalFunc::CurrentTimeMillis() / 1000 - Store::GetInt(UpdateWindowLastShowTime);
  LayerConfigModel::Instance().SetLayerSN(UpdateWindow, sn);
  Store::SetString(UpdateWindowUrl, config.GetString("url"));
  Store::SetInt(UpdateWindowIsForce, isForced);
  // "interval" is in milliseconds and the time since the last offer in seconds. With 86,400,000
  // the window is due after more than 86,400 seconds, not at exactly that many; a forced update
  // ignores the wait.
  KvConst::NeedShowUpdateWindow = isForced || config.GetLong("interval") / 1000 < sinceLastOffer;
  BIClientLog::HALL_UPDATEWINDOW_REQUEST("success", sn);
  Store::Flush();
}

}  // namespace

void RequestUpdateWindow() {
  if (!TCP::IsConnected()) return BIClientLog::HALL_UPDATEWINDOW_REQUEST("No_network", "none");
  // Not a reply callback, which would get whichever rule arrives first.
  RegisterListener(Notice_profile_rule, UpdateWindow, OnUpdateRule);
  LayerConfigModel::RequestProfileRule(UpdateWindow);
}

}  // namespace tovik
