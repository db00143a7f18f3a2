/*
 * Drives the hall page that lists gifted lives by showing one of three layers: an invitation to
 * join a team, the list, or an empty state. Init subscribes to notices, several of which end in
 * Refresh, and that rereads the inbox from the player's document instead of keeping a copy here.
 * Collecting goes from a row through GiftedLife and back to the list. The hall scene may be absent
 * at Init, so its page view and mask are tested before use.
 */
#include "hall/lives/hall_lives_view.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "hall/lives/gifted_life.h"
#include "hall/lives/hall_lives_cell.h"
#include "hall/scene/hall_main_scene.h"
#include "hall/scene/page_view.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"

namespace tovik {

TOVIK_COMPONENT(HallLivesView);

void HallLivesView::Bind(Binder& bind) {
  bind("joinTeamLayer", joinTeamLayer);
  bind("listLayer", listLayer);
  bind("scroll", scroll);
  bind("noLivesLayer", noLivesLayer);
  bind("mainLabel", mainLabel);
  bind("title", title);
  // The same node is bound twice, as a Node to switch the layer on and off and as a Canvas for its
  // sorting order.
  bind("joinTeamLayer", joinCanvas);
  bind("joinLabelCoinsGroup", joinLabelCoinsGroup);
  bind("OnClickJoinBtn", &HallLivesView::OnClickJoinBtn);
  bind("OnClickAskLivesBtn", &HallLivesView::OnClickAskLivesBtn);
}

void HallLivesView::Init(const Args& args) {
  ViewComponent::Init(args);
  if (const Ref<HallMainScene> hall = HallFacade::instanceScene) {
    maskNode = hall->MaskObj;
    pageView = hall->PagetView;
  }
  title->SetSortingOrder(std::nullopt);
  // A team member sent a life: the gifts are fetched, and the player's document stores them and tells the page.
  Listen(ProtocolConfig::NoticeOf("chat_help_lives_notice"), [] { RequestLatest("profile_lives_gift"); });
  Listen(NOTICE_DRAG_TO_PAGE, [this](KvConst::PageType page) {
    if (page == KvConst::PageType::live) Refresh();
  });
  Listen(NOTICE_PROPS_CHANGE, [this] { Refresh(); });
  Listen(NOTICE_CHANGE_USER, [this] { Refresh(); });
  Listen(NOTICE_GIFT_LIFE_CHANGE, [this] { Refresh(); });
  Listen(NOTICE_JOIN_TEAM_FIRST, [this] { joinLabelCoinsGroup->SetActive(false); });
  const Json game = UserInfoModel::Instance().Game();
  // Defaults are written only where the key is absent, so a value stored earlier survives the page
  // being created again.
  if (!game.Has("isFirstConnectF")) game.Set("isFirstConnectF", false);
  if (!game.Has("showCoinsLabel")) game.Set("showCoinsLabel", true);
  ShowState();
}

void HallLivesView::ShowLayer(Layer layer) {
  joinTeamLayer->SetActive(layer == Layer::JoinTeam);
  listLayer->SetActive(layer == Layer::List);
  noLivesLayer->SetActive(layer == Layer::NoLives);
  mainLabel->SetText(layer == Layer::JoinTeam ? Word::GetWord("Lives_join_title") : "");
  joinCanvas->SetSortingOrder(std::nullopt);
}

void HallLivesView::ShowState() {
  const UserInfoModel& user = UserInfoModel::Instance();
  const Json inbox = user.LiveList();
  // Gifts come before team membership: a player without a team but with two gifts gets the list.
  // The team matters only for an empty inbox, and the scroll is then left as it was.
  if (inbox.Size() == 0) return ShowLayer(user.GetValue("game", "team") ? Layer::NoLives : Layer::JoinTeam);
  scroll->Setup(inbox);
  ShowLayer(Layer::List);
}

void HallLivesView::Refresh() {
  ShowState();
  // This only hides the group. Refresh does not show it again, even if the flag turns true later.
  if (!UserInfoModel::Instance().GetBool("game", "showCoinsLabel")) joinLabelCoinsGroup->SetActive(false);
}

void HallLivesView::OnClickGetLiveBtn(const HallLivesCell& row) {
  // The position is read before the collect because Setup gives the rows new entries, and this
  // cell may then stand elsewhere.
  const Vec3 heartPosition = row._heartTrans->Position();
  if (!GiftedLife::Collect(row.Index())) return;
  // The inbox is read again, since Collect has taken the entry out of it.
  if (UserInfoModel::Instance().LiveList().Size() == 0) {
    ShowLayer(Layer::NoLives);
  } else {
    scroll->Setup(UserInfoModel::Instance().LiveList());
  }
  GiftedLife::SendCollected(heartPosition);
}

void HallLivesView::OnClickJoinBtn() {
  if (maskNode && maskNode->IsActiveSelf()) {
    maskNode->SetActive(false);
    if (pageView) pageView->SetEnabled(true);
    title->SetSortingOrder(std::nullopt);
    joinCanvas->SetSortingOrder(std::nullopt);
    BIClientLog::HALL_CLICK_PAGELIVE_JOIN_BTN(1);
  }
  BIClientLog::HALL_CLICK_PAGELIVE_JOIN_BTN(0);
  if (pageView) pageView->PageTo(KvConst::PageType::team);
}

void HallLivesView::OnClickAskLivesBtn() {
  if (pageView) pageView->PageTo(KvConst::PageType::team);
}

}  // namespace tovik
