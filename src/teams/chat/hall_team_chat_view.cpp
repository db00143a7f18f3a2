/*
 * Keeps the team's chat in step with the server and draws it. Notices of a change lead to a
 * request for the whole list, and the reply replaces the entries. They are drawn at once, or on
 * the next `OnEnable` if the view is hidden. The rows then read the same entries by index and
 * borrow cells from the view's pool, so `Init` has to fill the pool before a list is drawn.
 */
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
#include "shell/login/shell_facade.h"
#include "shell/network/protocol_config.h"
#include "teams/chat/chat_cell_base.h"
#include "teams/chat/heart_cells.h"
#include "teams/shared/team_helper.h"

namespace tovik {
namespace {

/// Design units a second.
constexpr float kScrollSpeed = 5000;

/// Pools made at the start, by kind: the template and how many cells it starts with.
struct CellPool {
  ChatCellType kind;
  const char* path;
  int count;
};
constexpr CellPool kCellPools[] = {{ChatCellType::ownHeart, "chatCells/ownHeart", 1},
                                   {ChatCellType::ownChat, "chatCells/ownChat", 10},
                                   {ChatCellType::otherHeart, "chatCells/otherHeart", 10},
                                   {ChatCellType::otherChat, "chatCells/otherChat", 10},
                                   {ChatCellType::memberJoin, "chatCells/memberJoin", 1}};
constexpr float kBottomRowHeight = 150;

/// The kind of cell for the message; `none` for one that is not shown.
ChatCellType KindOf(const Json& message) {
  // Texts and requests for help have one kind for the player's own and one for those of others. A
  // type other than these three gives `none`.
  const std::string type = message.GetString("type");
  const bool isOwn = message.GetInt("user_info", "user_id") == TeamHelper::OwnUserId();
  if (type == "text") return isOwn ? ChatCellType::ownChat : ChatCellType::otherChat;
  if (type == "help") return isOwn ? ChatCellType::ownHeart : ChatCellType::otherHeart;
  return type == "request_join_team" ? ChatCellType::memberJoin : ChatCellType::none;
}

// With the chat switched off, texts are left out, while requests for lives and to join stay in the
// list.
bool IsHidden(const Json& message) {
  return KindOf(message) == ChatCellType::none || (!GameSetting::isChat && message.GetString("type") == "text");
}

bool IsBottomEntry(const Json& entry) { return !entry.IsObject() || entry.Size() == 0; }

// A refused deletion leaves the list as it is. A successful one ends in `ReloadTeamMessage`, which
// draws the fetched list from its end.
void DeleteMessage(const Json& reply) {
  if (reply.GetInt("code") == 0) SendNotification(NOTICE_TEAM_RELOAD_MESSAGE);
}

}  // namespace

TOVIK_COMPONENT(HallTeamChatView);
TOVIK_COMPONENT(ChatCellControl);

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

void HallTeamChatView::OnCreate() {
  chatScrollView->SetRowTemplate(
      Template::Load(fmt::format("{}prefabs/hall_prefabs/team/chatCells", ShellFacade::GetSkinLocation())));
}

void HallTeamChatView::OnDestroy() {
  cells.Clear();
  ViewComponent::OnDestroy();
}

void HallTeamChatView::Init(const Args& args) {
  ViewComponent::Init(args);
  for (const auto& [kind, path, count] : kCellPools) cells.Add(static_cast<int>(kind), path, count, node);

  Listen(ProtocolConfig::NoticeOf("chat_new_message_notice"), &HallTeamChatView::GetTeamMessage);
  Listen(ProtocolConfig::NoticeOf("chat_get_team_message"), &HallTeamChatView::HandleMessage);
  Listen(ProtocolConfig::NoticeOf("chat_del_team_message"), DeleteMessage);
  Listen(NOTICE_TEAM_RELOAD_MESSAGE, &HallTeamChatView::ReloadTeamMessage);
  // The switch decides both the input line and which messages pass `IsHidden`, so the list is
  // fetched and filtered again.
  Listen(NOTICE_CHANGE_CHAT_SHOW_STATUS, &HallTeamChatView::GetTeamMessage);
  Listen(NOTICE_TEAM_DEL_CHAT_MESSAGE, &HallTeamChatView::LocalDeleteMessage);
  Listen(NOTICE_TEAM_INFO_CHANGED, &HallTeamChatView::OnChangeTeamInfo);
  Listen(NOTICE_TEAM_RED_CHANGE, &HallTeamChatView::UpdateHelpBtn);
  Listen(NOTICE_GIFT_LIFE_CHANGE, &HallTeamChatView::SetLivesState);
  // The reply to a life on its way may never come after this. Without the reset, `SendLife` would
  // turn away each later tap.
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
  // The zero time is what makes `HandleMessage` take the next list for a first one. Messages of a
  // new team are thus not compared with those of the old.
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
    // Time decides first, then the id. After (100, 7), a newest message of (100, 8) is new; (100,
    // 7) again is not, nor is (99, 5), left when the newest was deleted. A flag still waiting to
    // be drawn is kept, so that a second reply while hidden does not lose it.
    isAddNewChat =
        (before.first != 0 && before < std::pair(lastChatTime, lastChatId)) || (isNeedRefresh && isAddNewChat);
  }
  std::erase_if(list_chatview, IsHidden);
  Request("profile_status");
  // Added after the filter, which would take an entry without a type for a hidden message and
  // erase it.
  list_chatview.push_back(Json::Object());
  isNeedRefresh = true;
  if (node->IsActiveInHierarchy()) AnalyticMessage();
}

void HallTeamChatView::AnalyticMessage() {
  isNeedRefresh = false;
  if (isFirstLoad) {
    // Rows rebuilt from the end: the scroll to the last entry has no way left to go.
    chatScrollView->Setup(Json::ArrayOf(list_chatview));
    chatScrollView->ScrollToEnd();
    ScrollToLastEntry();
    isAddNewChat = false;
    return;
  }
  chatScrollView->Setup(Json::ArrayOf(list_chatview));
  // Without a newer message no scroll starts, as after a deletion or a changed count of lives.
  if (!isAddNewChat) return;
  // The newest row pops in also when the scroll only brings it into sight.
  After(ScrollToLastEntry(), [this] { isAddNewChat = false; });
}

float HallTeamChatView::ScrollToLastEntry() {
  // The time follows from the way left: 2500 units take half a second.
  const float seconds = (chatScrollView->MaxOffset().y - chatScrollView->Offset().y) / kScrollSpeed;
  chatScrollView->ScrollToEnd(seconds);
  return seconds;
}

// Changes the held list alone and sends the server nothing; the next reply replaces it anyway. The
// empty bottom entry stays last.
void HallTeamChatView::LocalDeleteMessage(const Json& message) {
  std::erase_if(list_chatview, [&](const Json& other) { return other.IsSame(message); });
  chatScrollView->Setup(Json::ArrayOf(list_chatview));
}

// A refused line stays in the input field for the player to change. A sent one is cleared without
// waiting for the reply, and it appears in the chat once a fetched list contains it.
void HallTeamChatView::ChatContentFinishEvent() {
  const std::string line = chatInput->GetText();
  if (FilterSensitiveWords::IsContainSensitiveWords(line)) return TeamHelper::ShowTip("Enter_mes_invild");
  if (!TeamHelper::OwnTeam()) return;
  Request("chat_add_team_message", TeamHelper::OwnTeamParams().Set("content", line));
  chatInput->SetText("");
}

void HallTeamChatView::OnClickChatBtn() { TeamHelper::ShowTip("Tips_chat_disable"); }

void ChatCellControl::ScrollCell(int index) {
  // The row may be reused in the middle of a collapse, which scales it towards 0. Without the kill
  // and the reset, its next message would stay shrunken.
  tween.Kill();
  tween = {};
  node->SetScale(1);
  // Has to come before `Hold` and `RecycleCur`, which reach the pool through `chatView`.
  if (!chatView) chatView = node->GetInParents<HallTeamChatView>();
  if (!chatView) return;
  const std::vector<Json>& entries = chatView->Entries();
  // An index outside the list is treated like the bottom entry: the row gives its cell back and
  // stays blank.
  if (index < 0 || index >= std::ssize(entries) || IsBottomEntry(entries[index])) {
    SetRowHeight(kBottomRowHeight);
    return RecycleCur();
  }
  const Json& entry = entries[index];
  const Ref<ChatCellBase> cell = Hold(KindOf(entry));
  if (!cell) return;
  // A pooled cell may come from another row, and `Collapse` shrinks the row named here.
  if (const auto request = cell->node->Get<OtherHeartCell>()) request->parent = this;
  cell->SetInformation(entry, false);
  // The height is right only after the fill, because `Fill` may resize the layout to suit the
  // message.
  SetRowHeight(cell->PreferredHeight());
  cell->SetActive(true);
  // The last entry is the blank one, so the newest message is at size - 2: index 2 for three
  // messages. The pop-in has to follow `SetInformation`, which ends a running tween and sets the
  // scale to 1.
  if (chatView->IsAddNewChat() && index == std::ssize(entries) - 2) cell->PopIn();
}

}  // namespace tovik
