#include "shell/network/network_manager.h"

#include <deque>

#include "framework/constants/kv_const.h"
#include "shell/network/protocol_config.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

/// The owner of the one listener on each notice that callbacks wait for.
constexpr char kReplyOwner = 0;

/// The callbacks that wait for each notice, the oldest first. Never destroyed, as the process's other single objects.
StringMap<std::deque<Callback<const Json&>>>& Waiting() {
  static auto* waiting = new StringMap<std::deque<Callback<const Json&>>>;
  return *waiting;
}

/// Gives one reply to the oldest callback that waits for it, and stops listening once none waits.
void Answer(const std::string& notice, const Json& result) {
  std::deque<Callback<const Json&>>& queue = Waiting()[notice];
  if (queue.empty()) return;
  const Callback<const Json&> next = std::move(queue.front());
  queue.pop_front();
  if (queue.empty()) tovik::RemoveListener(notice, &kReplyOwner);
  next(result);
}

}  // namespace

NotificationCenter& NetworkManager::_notificationCenter() {
  static NotificationCenter& centre = NotificationCenter::GetInstance("NetworkManager");
  return centre;
}

void NetworkManager::Request(std::string_view key, const Json& params, Callback<const Json&> onReply) {
  _notificationCenter();
  const Json row = ProtocolConfig::Protocols().Find(key);
  if (!row) return;
  if (onReply) {
    std::string notice = ProtocolConfig::NoticeOf(key);
    std::deque<Callback<const Json&>>& queue = Waiting()[notice];
    queue.push_back(std::move(onReply));
    if (queue.size() == 1) {
      tovik::RegisterListener(notice, &kReplyOwner, [notice](const Json& result) { Answer(notice, result); });
    }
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
