/*
 * Keeps the support conversation and its unread mark in step with the server. Pushed messages and
 * status replies set the mark and ask for the list, and the list's reply replaces `list_chatview`
 * as a whole. Views learn of changes through notices.
 */
#include "player/support_chat/gm_chat_model.h"

#include "engine/storage/store.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "shell/network/protocol_config.h"

namespace tovik {

TOVIK_MODEL(GmChatModel);

GmChatModel::GmChatModel() : BaseModel(kName), isNewMessage(Store::GetInt(kName) == 1) {
  Listen(ProtocolConfig::NoticeOf("gmcs_new_message_notice"), &GmChatModel::OnNewMessage);
  Listen(ProtocolConfig::NoticeOf("gmcs_get_message"), &GmChatModel::OnMessages);
  Listen(ProtocolConfig::NoticeOf("profile_status"), &GmChatModel::OnStatus);
}

void GmChatModel::SetIsNewMessage(bool value) {
  // An unchanged value ends here, without a write or a notice.
  if (std::exchange(isNewMessage, value) == value) return;
  // Stored first: a listener may clear the mark again at once.
  Store::SetInt(kName, value);
  Store::Flush();
  SendNotification(NOTICE_GMMSG_GET_RED_CHANGE);
}

// The qualifier is needed: a bare name would find this method and call it without end.
void GmChatModel::SendNotification(const Notice<>& notice) { tovik::SendNotification(notice); }

void GmChatModel::SendMsg(std::string_view content) {
  Request("gmcs_add_message", Json::Object({{"content", content}}));
  const UserInfoModel& user = UserInfoModel::Instance();
  // A local copy with id 0, shown until the next list from the server replaces it.
  list_chatview.push_back(Json::Object({
      {"message_id", 0},
      {"content", content},
      {"add_time", static_cast<int64_t>(GlobalFunc::CurrentTimeSec())},
      {"type", kFromPlayer},
      {"user_info", Json::Object({{"user_id", user.GetInt("userId")}, {"name", user.GetString("name")}})},
  }));
  SendNotification(NOTICE_GMMSG_GET);
}

void GmChatModel::OnNewMessage() {
  SetIsNewMessage(true);
  // One list answers every message pushed while it was on its way.
  RequestLatest("gmcs_get_message");
  SendNotification(NOTICE_GMMSG_NEW);
}

void GmChatModel::OnMessages(const Json& reply) {
  list_chatview = reply.Find("message_list").Items();
  // The reply is taken as newest first, and the list is kept the other way round.
  std::ranges::reverse(list_chatview);
  SendNotification(NOTICE_GMMSG_GET);
}

void GmChatModel::OnStatus(const Json& reply) {
  if (reply.GetInt("code") != 0) return;
  const bool hasNews = reply.GetBool("have_new_cs_message");
  SetIsNewMessage(hasNews);
  // The first good status fetches the list even without news; later ones do so only with news. The
  // exchange stands first so that the flag is cleared in either case.
  if (!std::exchange(isFirstStatus, false) && !hasNews) return;
  Request("gmcs_get_message");
  SendNotification(NOTICE_GMMSG_GET_RED_CHANGE);
}

}  // namespace tovik
