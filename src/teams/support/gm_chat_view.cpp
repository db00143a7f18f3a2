#include "ads/analytics/bi_client_log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "player/support_chat/gm_chat_model.h"
#include "player/words/word.h"

namespace tovik {

/// The talk with customer service. It only draws what `GmChatModel` holds, always scrolled to the newest message.
class GmChatView final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/gmchatPopView";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("chatScrollView", chatScrollView);
    bind("empty", empty);
    bind("chatInput", input);
    bind("SendMessage", &GmChatView::SendMessage);
    bind("ClearInputText", &GmChatView::ClearInputText);
  }

  void Init(const Args& args) override {
    BaseWindow::Init(args);
    chatScrollView->SetRowTemplates(this, [this](int index) {
      // The type is read as text, so "01" or 1.5 are the staff's, whatever a number reading would make of them.
      const bool isOwn = chatScrollView->Entry(index).GetString("type") == kOwnType;
      return Template::Load(isOwn ? "chatCells/supportQuestion" : "chatCells/supportAnswer");
    });
  }

  void OnShow(const Args&) override { Listen(NOTICE_GMMSG_GET, &GmChatView::AnalyticMessage); }
  void OnShowFinish() override { AnalyticMessage(); }
  void OnClose() override { RemoveAllLister(); }

  void AnalyticMessage() {
    const Vec2 from = chatScrollView->Offset();
    chatScrollView->Setup(Json::ArrayOf(GmChatModel::Instance().list_chatview));
    // Down to the newest at a steady speed, from wherever the list was.
    chatScrollView->ScrollToEnd();
    const float distance = (chatScrollView->Offset() - from).Length();
    chatScrollView->SetOffset(from);
    chatScrollView->ScrollToEnd(distance / kScrollSpeed);
    empty->SetActive(GmChatModel::Instance().list_chatview.empty());
  }

  void SendMessage() {
    if (input->GetText().empty()) {
      if (const std::string tip = Word::GetWord("Service_Pop_stn"); !tip.empty()) ShowToast(tip);
      return;
    }
    BIClientLog::BI_SEND_MSG_TO_GM_BTN_CLICK();
    GmChatModel::Instance().SendMsg(input->GetText());
    ClearInputText();
  }

  void ClearInputText() { input->SetText(""); }

  static constexpr std::string_view kOwnType = "1";
  /// Design units a second.
  static constexpr float kScrollSpeed = 5000;

  Ref<RecyclingList> chatScrollView;
  Ref<Node> empty;
  Ref<InputField> input;
};

TOVIK_WINDOW(GmChatView);

}  // namespace tovik
