#include "teams/chat/hall_team_chat_view.h"

#include "engine/ui/input_field.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "framework/text/filter_sensitive_words.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"
#include "teams/chat/chat_cell_base.h"
#include "teams/shared/team_helper.h"

namespace tovik {
namespace {

/// Design units a second.
constexpr float kScrollSpeed = 5000;

/// The template of the message's row; null for a message that is not shown.
const char* RowOf(const Json& message) {
  const std::string type = message.GetString("type");
  const bool isOwn = message.GetInt("user_info", "user_id") == TeamHelper::OwnUserId();
  if (type == "text") return isOwn ? "chatCells/ownChat" : "chatCells/otherChat";
  if (type == "help") return isOwn ? "chatCells/ownHeart" : "chatCells/otherHeart";
  return type == "request_join_team" ? "chatCells/memberJoin" : nullptr;
}

bool IsHidden(const Json& message) {
  return !RowOf(message) || (!GameSetting::isChat && message.GetString("type") == "text");
}

void DeleteMessage(const Json& reply) {
  if (reply.GetInt("code") == 0) SendNotification(NOTICE_TEAM_RELOAD_MESSAGE);
}

}  // namespace

TOVIK_COMPONENT(HallTeamChatView);

void HallTeamChatView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("chatScrollView", chatScrollView);
  bind("chatInput", chatInput);
  bind("inputLine", inputLine);
  bind("disableChat", disableChat);
  bind("onLine", onLine);
  bind("askLives", askLives);
  bind("askLivesGray", askLivesGray);
  bind("nextAskLiveControl", nextAskLiveControl);
  bind("nextAskLiveTimeLabel", nextAskLiveTimeLabel);
  bind("livesImage", livesImage);
  bind("livesText", livesText);
  bind("ChatContentFinishEvent", &HallTeamChatView::ChatContentFinishEvent);
  bind("OnClickChatBtn", &HallTeamChatView::OnClickChatBtn);
  bind("OnClickAskLivesBtn", &HallTeamChatView::OnClickAskLivesBtn);
  bind("OnClickAskLivesGrayBtn", &HallTeamChatView::OnClickAskLivesGrayBtn);
  bind("OnClickLivesBtn", &HallTeamChatView::OnClickLivesBtn);
  bind("ParseTime", &HallTeamChatView::ParseTime);
  bind("OnTimeEnd", &HallTeamChatView::UpdateHelpBtn);
}

void HallTeamChatView::Init(const Args& args) {
  ViewComponent::Init(args);
  chatScrollView->SetRowTemplates(this,
                                  [this](int index) { return Template::Load(RowOf(chatScrollView->Entry(index))); });
  chatScrollView->SetFill(this, [this](Ref<Node> row, int) {
    if (const Ref<ChatCellBase> cell = row->Get<ChatCellBase>(); cell->Shows(arriving)) cell->PopIn();
  });

  Listen(ProtocolConfig::NoticeOf("chat_new_message_notice"), &HallTeamChatView::GetTeamMessage);
  Listen(ProtocolConfig::NoticeOf("chat_get_team_message"), &HallTeamChatView::HandleMessage);
  Listen(ProtocolConfig::NoticeOf("chat_del_team_message"), DeleteMessage);
  Listen(NOTICE_TEAM_RELOAD_MESSAGE, &HallTeamChatView::ReloadTeamMessage);
  Listen(NOTICE_CHANGE_CHAT_SHOW_STATUS, &HallTeamChatView::GetTeamMessage);
  Listen(NOTICE_TEAM_DEL_CHAT_MESSAGE, &HallTeamChatView::LocalDeleteMessage);
  Listen(NOTICE_TEAM_INFO_CHANGED, &HallTeamChatView::OnChangeTeamInfo);
  Listen(NOTICE_TEAM_RED_CHANGE, &HallTeamChatView::UpdateHelpBtn);
  Listen(NOTICE_GIFT_LIFE_CHANGE, &HallTeamChatView::SetLivesState);
  Listen(NOTICE_CONNECTON_CLOSE, [this] { isSendingLife = false; });
  for (const auto notice : {NOTICE_TEAM_SWITCH, NOTICE_TEAM_LEAVE}) Listen(notice, &HallTeamChatView::Forget);
  SetLivesState();
}

void HallTeamChatView::OnEnable() {
  if (isNeedRefresh) AnalyticMessage();
}

void HallTeamChatView::OnChangeTeamInfo() {
  const Json team = TeamHelper::OwnTeam();
  if (!team) return;
  onLine->SetText(Word::Format("Team_chat_online", team.GetInt("online"), team.GetInt("member_number")));
  GetTeamMessage();
}

void HallTeamChatView::GetTeamMessage() {
  if (!TeamHelper::OwnTeam()) return;
  disableChat->SetActive(!GameSetting::isChat);
  inputLine->SetActive(GameSetting::isChat);
  Request("chat_get_team_message", TeamHelper::OwnTeamParams());
}

/// The next list is drawn as a first one, from its end.
void HallTeamChatView::Forget() {
  lastChatTime = lastChatId = 0;
  list_chatview.clear();
  chatScrollView->Setup(0);
}

void HallTeamChatView::ReloadTeamMessage() {
  Forget();
  GetTeamMessage();
}

void HallTeamChatView::HandleMessage(const Json& reply) {
  list_chatview = reply.Find("message_list").Items();
  if (!list_chatview.empty()) {
    const Json newest = list_chatview.back();
    const std::pair before(lastChatTime, lastChatId);
    lastChatTime = newest.GetLong("add_time");
    lastChatId = newest.GetInt("message_id");
    // A list that was never drawn, because the chat was hidden, passes on what it had to show.
    isFirstLoad = before.first == 0 || (isNeedRefresh && isFirstLoad);
    isAddNewChat =
        (before.first != 0 && before < std::pair(lastChatTime, lastChatId)) || (isNeedRefresh && isAddNewChat);
  }
  std::erase_if(list_chatview, IsHidden);
  Request("profile_status");
  isNeedRefresh = true;
  if (node->IsActiveInHierarchy()) AnalyticMessage();
}

void HallTeamChatView::AnalyticMessage() {
  isNeedRefresh = false;
  const bool hasNews = std::exchange(isAddNewChat, false) && !isFirstLoad && !list_chatview.empty();
  arriving = hasNews ? list_chatview.back() : Json();
  chatScrollView->Setup(Json::ArrayOf(list_chatview));
  if (isFirstLoad) {
    // Rows rebuilt from the end: the scroll to the last entry has no way left to go.
    chatScrollView->ScrollToEnd();
    ScrollToLastEntry();
  }
  if (hasNews) ScrollToNewest();
}

float HallTeamChatView::ScrollToLastEntry() {
  const float seconds = (chatScrollView->MaxOffset().y - chatScrollView->Offset().y) / kScrollSpeed;
  chatScrollView->ScrollToEnd(seconds);
  return seconds;
}

void HallTeamChatView::ScrollToNewest() {
  After(ScrollToLastEntry(), [this] { arriving = {}; });
}

void HallTeamChatView::LocalDeleteMessage(const Json& message) {
  std::erase_if(list_chatview, [&](const Json& other) { return other.IsSame(message); });
  chatScrollView->Setup(Json::ArrayOf(list_chatview));
}

void HallTeamChatView::ChatContentFinishEvent() {
  const std::string line = chatInput->GetText();
  if (FilterSensitiveWords::IsContainSensitiveWords(line)) return TeamHelper::ShowTip("Enter_mes_invild");
  if (!TeamHelper::OwnTeam()) return;
  Request("chat_add_team_message", TeamHelper::OwnTeamParams().Set("content", line));
  chatInput->SetText("");
}

void HallTeamChatView::OnClickChatBtn() { TeamHelper::ShowTip("Tips_chat_disable"); }

}  // namespace tovik
