#include "shell/network/network_manager.h"

#include "framework/constants/kv_const.h"
#include "shell/network/protocol_config.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

/// The owner of every reply callback, which is why the bus keeps one for each notice.
constexpr char kReplyOwner = 0;

}  // namespace

void NetworkManager::Request(std::string_view key, const Json& params, Callback<const Json&> onReply) {
  const Json row = ProtocolConfig::Protocols().Find(key);
  if (!row) return;
  if (onReply) {
    tovik::RegisterListener(
        ProtocolConfig::NoticeOf(key), &kReplyOwner,
        [onReply = std::move(onReply)](const Json& result) { onReply(result); }, true);
  }
  TCP::SendMsg(CreateCmd(row, params));
}

Json NetworkManager::CreateCmd(const Json& row, const Json& params) {
  const Json all = row["params"].Clone();
  all.Set("gameId", SDKBaseInfo::SystemInfo::appId)
      .Set("userId", SDKBaseInfo::UserInfo::userId)
      .Set("clientId", SDKBaseInfo::SystemInfo::clientId)
      .Merge(params);
  return Json::Object({{"cmd", row["cmd"]}, {"version", KvConst::NowVersion}, {"params", all}});
}

void NetworkManager::OnResponse(const Json& frame) {
  std::string name = frame.GetString("cmd");
  if (const std::string action = frame.GetString("result", "action"); !action.empty()) name += "_" + action;
  SendNotification(name, frame);
  if (ProtocolConfig::Protocols().Has(name)) SendNotification(ProtocolConfig::NoticeOf(name), frame["result"]);
}

}  // namespace tovik
