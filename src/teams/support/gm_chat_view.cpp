#include "ads/analytics/bi_client_log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "player/support_chat/gm_chat_model.h"
#include "player/words/word.h"
#include "teams/chat/chat_cell_base.h"

namespace tovik {

/// The kind of cell in a row of the talk with customer service.
enum class GmChatCellType { none, ownChat, otherChat };

/// The talk with customer service. It only draws what `GmChatModel` holds, always scrolled to the newest message.
class GmChatView final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/gmchatPopView";

  ChatCellPool& Cells() { return cells; }

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("chatScrollView", chatScrollView);
    bind("empty", empty);
    bind("chatInput", m_tmpInputField);
    bind("SendMessage", &GmChatView::SendMessage);
    bind("ClearInputText", &GmChatView::ClearInputText);
  }

  void Init(const Args& args) override {
    BaseWindow::Init(args);
    if (std::exchange(m_isInit, true)) return;
    m_chatModel = &GmChatModel::Instance();
    for (const auto& [kind, path] : kCellTemplates) cells.Add(static_cast<int>(kind), path, kPoolSize, node);
  }

  void OnDestroy() override {
    cells.Clear();
    BaseWindow::OnDestroy();
  }

  void OnShow(const Args&) override { Listen(NOTICE_GMMSG_GET, &GmChatView::AnalyticMessage); }
  void OnShowFinish() override { AnalyticMessage(); }
  void OnClose() override { RemoveAllLister(); }

  void AnalyticMessage() {
    const Vec2 from = chatScrollView->Offset();
    chatScrollView->Setup(Json::ArrayOf(m_chatModel->list_chatview));
    // Down to the newest at a steady speed, from wherever the list was.
    chatScrollView->ScrollToEnd();
    const float distance = (chatScrollView->Offset() - from).Length();
    chatScrollView->SetOffset(from);
    chatScrollView->ScrollToEnd(distance / kScrollSpeed);
    empty->SetActive(m_chatModel->list_chatview.empty());
  }

  void SendMessage() {
    if (m_tmpInputField->GetText().empty()) {
      if (const std::string tip = Word::GetWord("Service_Pop_stn"); !tip.empty()) ShowToast(tip);
      return;
    }
    BIClientLog::BI_SEND_MSG_TO_GM_BTN_CLICK();
    m_chatModel->SendMsg(m_tmpInputField->GetText());
    ClearInputText();
  }

  void ClearInputText() { m_tmpInputField->SetText(""); }

  /// Design units a second.
  static constexpr float kScrollSpeed = 5000;
  static constexpr int kPoolSize = 10;
  static constexpr std::pair<GmChatCellType, const char*> kCellTemplates[] = {
      {GmChatCellType::ownChat, "chatCells/supportQuestion"}, {GmChatCellType::otherChat, "chatCells/supportAnswer"}};

  Ref<RecyclingList> chatScrollView;
  Ref<Node> empty;
  Ref<InputField> m_tmpInputField;
  GmChatModel* m_chatModel = nullptr;
  bool m_isInit = false;
  ChatCellPool cells;
};

TOVIK_WINDOW(GmChatView);

/// A row of the talk with customer service: the player's own message, or the staff's.
class GmChatCellControl final : public ChatRowControl<GmChatCellType> {
 public:
  void ScrollCell(int index) override {
    node->SetScale(1);
    if (!chatModel) chatModel = &GmChatModel::Instance();
    if (!_chatView) _chatView = node->GetInParents<GmChatView>();
    if (!_chatView) return;
    const Json entry = chatModel->list_chatview.at(index);
    // The type is read as text, so "01" or 1.5 are the staff's, whatever a number reading would make of them.
    const Ref<ChatCellBase> cell =
        Hold(entry.GetString("type") == kOwnType ? GmChatCellType::ownChat : GmChatCellType::otherChat);
    if (!cell) return;
    cell->SetInformation(entry, false);
    cell->SetActive(true);
    SetRowHeight(cell->PreferredHeight());
  }

 private:
  static constexpr std::string_view kOwnType = "1";

  ChatCellPool* Pool() const override { return _chatView ? &_chatView->Cells() : nullptr; }

  Ref<GmChatView> _chatView;
  GmChatModel* chatModel = nullptr;
};

TOVIK_COMPONENT(GmChatCellControl);

}  // namespace tovik
