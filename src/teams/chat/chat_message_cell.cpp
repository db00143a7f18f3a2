#include "framework/framework.h"
#include "player/words/word.h"
#include "teams/chat/chat_cell_base.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// A line of the team's chat or of the talk with customer service. The row is `padding` higher than its text.
class ChatMessageCell final : public ChatCellBase {
  void Bind(Binder& bind) override {
    bind("nameLabel", nameLabel);
    bind("contentLabel", contentLabel);
    bind("sendTime", sendTime);
    bind.Optional("portrait", portrait);
    bind("padding", padding);
    bind("OnClickChatContentBtn", &ChatMessageCell::OnClickChatContentBtn);
    bind("OnClickHeadBtn", &ChatMessageCell::OnClickHeadBtn);
  }

  void SetInformation() override {
    nameLabel->SetText(data.GetString("user_info", "name"));
    contentLabel->SetText(data.GetString("content"));
    node->SetHeight(std::max(contentLabel->PreferredHeight(), contentLabel->FontSize()) + padding);
    if (portrait) portrait->Show(data.Find("user_info"));
    UpdateUI();
  }

  /// The age is written when the row is filled, and stands while it shows.
  void UpdateUI() {
    // The server's clock may be ahead of this one.
    const int64_t now = GlobalFunc::CurrentTimeMillis() / 1000;
    sendTime->SetText(ConvertTime(now - std::clamp<int64_t>(data.GetLong("add_time"), 0, now)));
  }

  static std::string ConvertTime(int64_t seconds) {
    const int64_t minutes = seconds / 60, hours = minutes / 60;
    if (hours >= 24) return Word::Format("TCC_chat_time", hours / 24, hours % 24);
    if (hours >= 1) return Word::Format("TCC_chat_time2", hours, minutes % 60);
    return Word::Format("TCC_chat_time3", minutes, seconds % 60);
  }

  void OnClickChatContentBtn() {
    PopupWindow("HallOneUserBtn", {node->Position(), "report", data.GetInt("message_id")});
  }

  void OnClickHeadBtn() { PopupWindow("HallSettingsWindow"); }

  Ref<Text> nameLabel, contentLabel, sendTime;
  Ref<PlayerPortrait> portrait;
  float padding = 0;
};

TOVIK_COMPONENT(ChatMessageCell);

}  // namespace tovik
