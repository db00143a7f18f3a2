/*
 * Shows the player and team leaderboards, world and local, and a friends page, along with the
 * player's own data. A tab sets leaderType and the area switch sets isWorld; OnChangeArea turns
 * the two into one board, shows its saved list at once and asks the server if that list is old.
 * Replies come to OnGetListMessage, which saves and fills the board they name, whether or not it
 * is on show. Notices about login, team and user data refresh the other parts.
 */
#include "teams/leaderboards/hall_leader_board_view.h"

#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/master_match/master_match_model.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"
#include "shell/login/shell_facade.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"
#include "teams/shared/ranked_cell.h"
#include "teams/shared/team_helper.h"

namespace tovik {
namespace {

void CloseBubble() {
  if (IsWindowOpen("HallViewTeam")) GetWindow("HallViewTeam")->Close();
}

/// Empty until the server has said where the player lives.
std::string OwnArea() {
  const UserInfoModel& user = UserInfoModel::Instance();
  // An area kept in the game data wins over the location name.
  return user.Game().Find("area") ? user.GetString("game", "area") : user.GetString("location_name");
}

}  // namespace

TOVIK_COMPONENT(HallLeaderBoardView);

void HallLeaderBoardView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  // The key names the list in the prefab, matches a reply's "action" and stores the list under
  // "leaderboards", so changing it affects all three.
  for (Board& board : boards) bind(board.key, board.scroll);
  bind.Children("boardTabs", toggles);
  bind("localArea", localArea);
  bind("boardsPage", boardsPage);
  bind("friendsPage", friendsPage);
  bind("btn_login", btn_login);
  bind("frendLogOutStatus", frendLogOutStatus);
  bind("linkedStatus", linkedStatus);
  bind("friendPortrait", friendPortrait);
  bind("personLevel", personLevel);
  bind("topObj", topObj);
  bind("offlineHint", offlineHint);
  bind("topPortrait", topPortrait);
  bind("top_name", top_name);
  bind("top_level", top_level);
  bind("top_team", top_team);
  bind("cupNode", cupNode);
  bind("selfCups", selfCups);
  bind("OnChangeArea", &HallLeaderBoardView::OnChangeArea);
  bind("OnClickHeadBtn", &HallLeaderBoardView::OnClickHeadBtn);
}

void HallLeaderBoardView::Init(const Args& args) {
  ViewComponent::Init(args);
  for (const Board& board : boards) {
    Listen(ProtocolConfig::NoticeOf(board.request), &HallLeaderBoardView::OnGetListMessage);
  }
  Listen(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, &HallLeaderBoardView::OnLoginStatusChange);
  Listen(NOTICE_DRAG_TO_PAGE, &HallLeaderBoardView::OnDragToPage);
  Listen(NOTICE_USER_INFO_CHANGE, &HallLeaderBoardView::ChangeTopInfo);
  Listen(NOTICE_TEAM_SWITCH_FINISH, &HallLeaderBoardView::ChangeTopInfo);
  SetFriendBtn();
  StartInit();
}

void HallLeaderBoardView::SetFriendBtn() {
  Instantiate("Skin2/prefabs/hall_prefabs/LoginBtnFK/btn_fk_connect", btn_login);
}

void HallLeaderBoardView::StartInit() {
  for (int index = 0; index < std::ssize(toggles); ++index) {
    // The tabs must stand in the order of LeaderType's values, since the index is turned into the
    // type here and back in OnClickTogglesBtn.
    toggles[index]->onValueChanged.Add(this, [this, index](bool isOn) { OnTabChanged(LeaderType{index}, isOn); });
  }
  // One less than the stage: stage 1 gives 0 and hides the cups, stage 4 gives 3.
  const int cups = MasterMatchModel::Instance().GetStage() - 1;
  cupNode->SetActive(cups > 0);
  selfCups->SetText(cups);
  InitArea();
  OnClickTogglesBtn(LeaderType::player);
}

void HallLeaderBoardView::InitArea() {
  if (const std::string area = OwnArea(); !area.empty()) {
    for (const Ref<Text> label : localArea->node->GetAllInChildren<Text>()) label->SetText(area);
  }
}

// Runs for a tab that is switched off too, so only a newly chosen type opens a page.
void HallLeaderBoardView::OnTabChanged(LeaderType type, bool isOn) {
  CloseBubble();
  if (isOn && type != leaderType) OnClickTogglesBtn(type);
}

void HallLeaderBoardView::OnClickTogglesBtn(LeaderType type) {
  // Set before SetOn, which may call OnTabChanged; the type then equals leaderType and the page is
  // not opened a second time.
  leaderType = type;
  const Ref<Toggle> tab = toggles.at(static_cast<int>(type));
  tab->SetOn(true);
  TeamHelper::PlayTabPress(tab->node);
  TeamHelper::ShowTabLooks(toggles, tab);
  boardsPage->SetActive(type != LeaderType::friends);
  friendsPage->SetActive(type == LeaderType::friends);
  type == LeaderType::friends ? ShowFriends() : OnChangeArea(isWorld);
}

void HallLeaderBoardView::OnChangeArea(bool world) {
  isWorld = world;
  CloseBubble();
  // Relies on a type's world board standing directly before its local one: find gives the first,
  // and 1 is added for the local.
  const Board& shown = *(std::ranges::find(boards, leaderType, &Board::type) + (isWorld ? 0 : 1));
  HideAllScroll();
  shown.scroll->SetActive(true);

  if (const Json list = UserInfoModel::Instance().Game().Find("leaderboards", shown.key)) {
    HideLoading();
    Fill(shown, list);
    shown.scroll->SetOffset({});
  } else {
    // Without a mask: offline no reply ends the wait, and the other tabs must stay within reach.
    ShowLoading(false);
  }
  // Were the limit 60, a list from time 100 would still do at 160 and be asked for again at 161. A
  // failed reply does not move lastUpdateTime, so the next opening asks again.
  if (Clock::Time() - shown.lastUpdateTime > KvConst::UpdateLeaderboardTime) Request(shown.request);
}

void HallLeaderBoardView::HideAllScroll() {
  for (const Board& board : boards) board.scroll->SetActive(false);
}

void HallLeaderBoardView::OnDragToPage(KvConst::PageType page) {
  if (page != KvConst::PageType::leaderboard) return;
  // A visit starts on the players' tab, but isWorld stays as last chosen.
  OnClickTogglesBtn(LeaderType::player);
  ChangeTopInfo();
  topObj->SetActive(TCP::IsConnected());
  offlineHint->SetActive(!TCP::IsConnected());
}

void HallLeaderBoardView::OnGetListMessage(const Json& reply) {
  HideLoading();
  // Chosen by the reply, not by the open tab, so a late answer fills its own list.
  const auto board = std::ranges::find(boards, reply.GetString("action"), &Board::key);
  if (board != boards.end() && reply.GetString("code") == KvConst::EventCode::OK) {
    board->lastUpdateTime = Clock::Time();
    UserInfoModel& user = UserInfoModel::Instance();
    user.Game().Ensure("leaderboards").Set(board->key, reply.Find("list"));
    user.Save();
    Fill(*board, reply.Find("list"));
  }
  ChangeTopInfo();
}

void HallLeaderBoardView::Fill(const Board& board, const Json& list) {
  // Team entries go by "id" and players by "user_id", so the own id passed along must be of the
  // same kind.
  if (board.type == LeaderType::team)
    return FillRankList(*board.scroll, list, "id", TeamHelper::OwnTeam().GetInt("id"));
  FillRankList(*board.scroll, list, "user_id", TeamHelper::OwnUserId());
}

void HallLeaderBoardView::ShowFriends() {
  // A board's wait may still be on, and this page awaits no list.
  HideLoading();
  HideAllScroll();
  const UserInfoModel& user = UserInfoModel::Instance();
  personLevel->SetText(Word::Format("H_start_level", user.currentLevel()));
  friendPortrait->Show(user.Data());
  ShowLoginStatus();
}

void HallLeaderBoardView::ShowLoginStatus() {
  // Sets both parts from the login state first; the next line can only switch the logged-out part
  // off, so the order counts.
  OnLoginStatusChange();
  frendLogOutStatus->SetActive(frendLogOutStatus->IsActiveSelf() && ShellFacade::CheckCanShowWTBtn());
}

void HallLeaderBoardView::OnLoginStatusChange() {
  const bool isLogout = GameRunningData::Instance().isLogout;
  frendLogOutStatus->SetActive(isLogout);
  linkedStatus->SetActive(!isLogout);
}

void HallLeaderBoardView::ChangeTopInfo() {
  const UserInfoModel& user = UserInfoModel::Instance();
  topPortrait->Show(user.Data());
  top_name->SetText(user.GetString("name"));
  top_level->SetText(user.currentLevel());
  const Json team = TeamHelper::OwnTeam();
  top_team->SetActive(team.IsObject());
  top_team->Show(team);
}

void HallLeaderBoardView::OnClickHeadBtn() { PopupWindow("HallSettingsWindow"); }

}  // namespace tovik
