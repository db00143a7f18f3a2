#pragma once

#include <vector>

#include "framework/bus/notice.h"
#include "framework/models/model_manager.h"

namespace tovik {

/// The conversation with customer service, and the mark of an unread answer, which survives a restart.
class GmChatModel final : public BaseModel {
 public:
  static constexpr std::string_view kName = ModelName::kGmChat;
  /// The "type" of the player's own messages.
  static constexpr int kFromPlayer = 1;
  static GmChatModel& Instance() { return GetModel<GmChatModel>(); }

  GmChatModel();

  bool IsNewMessage() const { return isNewMessage; }
  /// A change is announced by NOTICE_GMMSG_GET_RED_CHANGE.
  void SetIsNewMessage(bool value);
  /// The message is in the list at once, whether or not it can be sent.
  void SendMsg(std::string_view content);
  /// Sends one of the chat's notices, which carry nothing.
  static void SendNotification(const Notice<>& notice);

  /// Oldest first: {"message_id", "content", "add_time", "type", "user_info"}. The content is plain text, never markup.
  /// A change is announced by NOTICE_GMMSG_GET.
  std::vector<Json> list_chatview;

 private:
  void OnNewMessage();
  void OnMessages(const Json& reply);
  void OnStatus(const Json& reply);

  bool isNewMessage;
  bool isFirstStatus = true;
};

}  // namespace tovik
