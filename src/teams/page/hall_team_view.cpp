/*
 * Runs the loading of the player's team and picks the layer to show. LoadTeam first shows what the
 * save knows and then asks the server; OnTeamInfoReceive stores the answer, and
 * OnLoadMessageFinish ends the load. isNeedShowLoad decides whether a load runs under the spinner,
 * and isSwitchTeam carries a change of team through to its closing notice. Other views learn of
 * changes by notices, sent after the save has been updated.
 */
#include "teams/page/hall_team_view.h"

#include "framework/constants/codes.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "hall/scene/hall_main_scene.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"
#include "teams/chat/hall_team_chat_view.h"
#include "teams/shared/team_helper.h"

namespace tovik {
namespace {

constexpr float kErrorSpinnerSeconds = 1;

}  // namespace

TOVIK_COMPONENT(HallTeamView);

Ref<PageView> HallTeamView::_pageView() { return HallFacade::instanceScene->PagetView; }

UserInfoModel& HallTeamView::model() { return UserInfoModel::Instance(); }

Json HallTeamView::gameData() { return model().Game(); }

void HallTeamView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind.Children("stateLayers", stateLayers);
  bind("maskNode", maskNode);
  bind("joinLabel", joinLabel);
  bind("chatView", chatView);
}

void HallTeamView::Init(const Args& args) {
  ViewComponent::Init(args);
  maskNode->SetActive(false);
  joinLabel->SetText(Word::Format("Team_low_stn_big", TeamHelper::LastLockedLevel()));

  Listen(TCPEventType::BIND_USER, &HallTeamView::ReloadWithSpinner);
  Listen(TCPEventType::TCP_ERROR, &HallTeamView::OnConnectError);
  Listen(TCPEventType::TCP_CLOSE, &HallTeamView::OnConnectError);
  Listen(ProtocolConfig::NoticeOf("team_get_join_team"), &HallTeamView::OnTeamInfoReceive);
  Listen(ProtocolConfig::NoticeOf("team_accept_join"), &HallTeamView::OnTeamInfoReceive);
  Listen(ProtocolConfig::NoticeOf("team_exit"), &HallTeamView::OnExitTeam);
  Listen(ProtocolConfig::NoticeOf("profile_status"), &HallTeamView::UpdateTeamRed);
  Listen(ProtocolConfig::NoticeOf("chat_get_team_message"), &HallTeamView::OnLoadMessageFinish);
  Listen(NOTICE_TEAM_SWITCH, &HallTeamView::SwitchTeam);
  // The old user's team is dropped before the reload, or LoadTeam would show it as the new user's.
  Listen(NOTICE_CHANGE_USER, [this] {
    TeamHelper::SetOwnTeam({});
    ReloadWithSpinner();
  });
  // Turning to the page refreshes the team, without a spinner once an earlier load has been
  // answered.
  Listen(NOTICE_DRAG_TO_PAGE, [this](KvConst::PageType page) {
    if (page == KvConst::PageType::team) LoadTeam();
  });

  Request("profile_status");
  ChangeState(TeamStatus::loading);
  // The chat has to be set up before LoadTeam, which calls it at once when the save holds a team.
  chatView->Init();
  LoadTeam();
}

// The order matters: a locked player sees the lowLevel layer even when offline, and a saved team
// counts only while connected.
TeamStatus HallTeamView::UpdateStatus() {
  if (!TeamHelper::IsUnlocked()) return TeamStatus::lowLevel;
  if (!TCP::IsConnected()) return TeamStatus::noNet;
  return TeamHelper::OwnTeam() ? TeamStatus::hasTeam : TeamStatus::noTeam;
}

// The layers must stand in the order of TeamStatus, since its value is compared with the index:
// noTeam is 2 and shows the third layer.
void HallTeamView::ChangeState(TeamStatus status) {
  for (int layer = 0; layer < std::ssize(stateLayers); ++layer) {
    stateLayers[layer]->SetActive(layer == static_cast<int>(status));
  }
}

void HallTeamView::LoadTeam() {
  const TeamStatus status = UpdateStatus();
  if (status == TeamStatus::hasTeam) chatView->SetLivesState();
  ChangeState(status);
  // A locked player asks for nothing. When offline the request is still made, though
  // TryShowLoading then shows no spinner.
  if (status == TeamStatus::lowLevel) return;
  TryShowLoading();
  Request("team_get_join_team");
}

void HallTeamView::ReloadWithSpinner() {
  isNeedShowLoad = true;
  LoadTeam();
}

void HallTeamView::SwitchTeam() {
  // The flag outlives this call, until OnLoadMessageFinish takes it and announces the end of the
  // switch.
  isSwitchTeam = true;
  ReloadWithSpinner();
  // Only now, so that the old team stays on screen under the spinner.
  TeamHelper::SetOwnTeam({});
}

void HallTeamView::TryShowLoading() {
  if (!isNeedShowLoad || !TCP::IsConnected()) return;
  maskNode->SetActive(true);
  ShowLoading(false);
}

void HallTeamView::HideLoadingAndShowTeam() {
  HideLoading();
  ChangeState(UpdateStatus());
  maskNode->SetActive(false);
}

// Serves both the plain load and an accepted request to join. A failed reply clears the saved
// team. With a team the spinner stays until the reply of "chat_get_team_message"; without one no
// messages are awaited, so the load ends here.
void HallTeamView::OnTeamInfoReceive(const Json& reply) {
  isNeedShowLoad = false;
  TeamHelper::SetOwnTeam(reply.GetInt("code") == 0 ? reply.Find("team_info") : Json());
  if (!TeamHelper::OwnTeam()) OnLoadMessageFinish();
  SendNotification(NOTICE_TEAM_INFO_CHANGED);
  Request("profile_status");
}

void HallTeamView::OnLoadMessageFinish() {
  HideLoadingAndShowTeam();
  // Taking the flag and clearing it in one step keeps later message replies from turning the page
  // again. The layer is already up to date when the finish notice goes out.
  if (!std::exchange(isSwitchTeam, false)) return;
  _pageView()->PageTo(KvConst::PageType::team);
  SendNotification(NOTICE_TEAM_SWITCH_FINISH);
}

void HallTeamView::OnExitTeam(const Json& reply) {
  if (reply.GetInt("code") != 0) return;
  // The team and its counters are cleared before the notices, because the listeners read them:
  // HallTeamMyTeamView fetches the own team again on NOTICE_TEAM_LEAVE. A refused exit changes
  // nothing.
  TeamHelper::SetOwnTeam({});
  UserInfoModel& user = UserInfoModel::Instance();
  user.Game().Set("canHelpNum", 0).Set("canRequestHelp", false);
  user.Save();
  ChangeState(UpdateStatus());
  SendNotification(NOTICE_TEAM_RED_CHANGE);
  SendNotification(NOTICE_TEAM_LEAVE);
}

void HallTeamView::UpdateTeamRed(const Json& reply) {
  if (reply.GetInt("code") != 0) return;
  const Json game = gameData();
  game.Set("canHelpNum", reply.GetInt("can_help_num"))
      .Set("canRequestHelp", reply.GetBool("can_request_help"))
      .Set("nextRequestHelpTime", reply.GetDouble("next_request_help_time"));
  if (reply.GetBool("first_join_team")) {
    SendNotification(NOTICE_JOIN_TEAM_FIRST);
    game.Set("showCoinsLabel", false);
  }
  // Sent last, when the new counters are in place.
  SendNotification(NOTICE_TEAM_RED_CHANGE);
}

// Shows the spinner for a second and then the layer that fits, which is noNet for an unlocked
// player still offline. It calls ShowLoading directly because TryShowLoading does nothing without
// a connection. The flag makes the next load show its spinner.
void HallTeamView::OnConnectError() {
  isNeedShowLoad = true;
  ShowLoading(false);
  After(kErrorSpinnerSeconds, [this] { HideLoadingAndShowTeam(); });
}

}  // namespace tovik
