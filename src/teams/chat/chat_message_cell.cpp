#include "framework/framework.h"
#include "player/words/word.h"
#include "teams/chat/chat_cell_base.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// A line of the team's chat or of the talk with customer service. The row is `padding` higher than its text.
class ChatMessageCell final : public ChatCellBase {
  void Bind(Binder& bind) override {
    ChatCellBase::Bind(bind);
    bind("nameLabel", nameLabel);
    bind("contentLabel", contentLabel);
    bind("sendTime", sendTime);
    bind.Optional("portrait", portrait);
    bind.Optional("headPar", headPar);
    bind("padding", padding);
    bind("OnClickChatContentBtn", &ChatMessageCell::OnClickChatContentBtn);
    bind("OnClickHeadBtn", &ChatMessageCell::OnClickHeadBtn);
  }

  void Fill() override {
    messageId = data.GetInt("message_id");
    nameLabel->SetText(data.GetString("user_info", "name"));
    contentLabel->SetText(data.GetString("content"));
    // A reused cell keeps the time of its last message when this one has none.
    if (data.Has("add_time")) loadTime = static_cast<double>(data.GetLong("add_time"));
    layout->SetHeight(std::max(contentLabel->PreferredHeight(), contentLabel->FontSize()) + padding);
    if (portrait) portrait->Show(data.Find("user_info"));
    // The writer's picture stands by the last line of a long message.
    if (headPar) {
      const float above = headPar->name == "headPar" ? kHeadAbove : kOtherHeadAbove;
      headPar->SetAnchoredPosition({headPar->AnchoredPosition().x, above - PreferredHeight()});
    }
    UpdateUI();
  }

  /// The age is written when the row is filled, and stands while it shows.
  void UpdateUI() {
    // The server's clock may be ahead of this one.
    const double now = static_cast<double>(GlobalFunc::CurrentTimeMillis() / 1000);
    sendTime->SetText(ConvertTime(static_cast<int64_t>(now - std::clamp(loadTime, 0.0, now))));
  }

  static std::string ConvertTime(int64_t seconds) {
    const int64_t minutes = seconds / 60, hours = minutes / 60;
    if (hours >= 24) return Word::Format("TCC_chat_time", hours / 24, hours % 24);
    if (hours >= 1) return Word::Format("TCC_chat_time2", hours, minutes % 60);
    return Word::Format("TCC_chat_time3", minutes, seconds % 60);
  }

  void OnClickChatContentBtn() { PopupWindow("HallOneUserBtn", {node->Position(), "report", messageId}); }

  void OnClickHeadBtn() { PopupWindow("HallSettingsWindow"); }

  static constexpr float kHeadAbove = 80, kOtherHeadAbove = 30;

  Ref<Text> nameLabel, contentLabel, sendTime;
  Ref<PlayerPortrait> portrait;
  /// The holder of the writer's picture.
  Ref<Node> headPar;
  float padding = 0;
  int messageId = 0;
  /// When the message was written, in seconds since 1970.
  double loadTime = 0;
};

TOVIK_COMPONENT(ChatMessageCell);

}  // namespace tovik
