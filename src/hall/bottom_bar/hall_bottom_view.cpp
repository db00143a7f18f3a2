#include "hall/bottom_bar/hall_bottom_view.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/notices/teams.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "hall/flights/counter_flight.h"
#include "hall/scene/hall_main_scene.h"
#include "hall/top_bar/hall_top_view.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/props/prop_helper.h"
#include "player/tasks/hall_task_model.h"
#include "shell/back_key/input_manager.h"

namespace tovik {
namespace {

using KvConst::PageType;
using namespace KvConst::PROP_ID;

constexpr int kTasksTabEvent = 202491129;
constexpr float kMarkGrowSeconds = 0.5f, kMarkRestSeconds = 0.5f, kMarkFlySeconds = 1;

void LogTab(PageType page) {
  switch (page) {
    case PageType::leaderboard:
      return BIClientLog::HALL_RANKING_TAB_CLICK();
    case PageType::team:
      return BIClientLog::HALL_TEAM_TAB_CLICK(UserInfoModel::Instance().LiveList().Size());
    case PageType::main:
      return BIClientLog::HALL_HOME_TAB_CLICK();
    case PageType::shop:
      return BIClientLog::HALL_SHOP_BTN_CLICK(PropHelper::GetPropCount(COIN), PropHelper::GetUserAllProps(true));
    case PageType::live:
      return BIClientLog::BI_COMMON(kTasksTabEvent);
  }
}

}  // namespace

TOVIK_COMPONENT(HallBottomView);

void HallBottomView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind.Children("tabs", allBtn);
  bind("maskNode", maskNode);
  bind("taskNoticeObj", taskNoticeObj);
  bind("teamCountNode/green", canAskBadge);
  bind("teamCountNode/red", canHelpBadge);
  bind("heartTimeMark", heartTimeMark);
}

void HallBottomView::Init(const Args& args) {
  ViewComponent::Init(args);
  scene = HallFacade::instanceScene;
  InputManager::hallTabs = {.bar = node, .mask = maskNode};
  Listen(NOTICE_GET_HEART_POS, &HallBottomView::ChangeAniStartPos);
  Listen(NOTICE_PROPS_CHANGE, &HallBottomView::GainHeart);
  Listen(NOTICE_TASK_CHANGE, &HallBottomView::SetTaskNotice);
  Listen(NOTICE_TEAM_RED_CHANGE, &HallBottomView::UpdateTeamRed);
  Listen(NOTICE_CHANGE_USER, &HallBottomView::UpdateTeamRed);
  scene->PagetView->OnPageChanged.Add(this, [this](int index) { HighLisghtToggle(index); });
  for (int index = 0; index < std::ssize(allBtn); ++index) {
    ShowTab(index, allBtn[index]->IsOn());
    allBtn[index]->onValueChanged.Add(
        this, [this, index](bool isOn) { isOn ? OnClickBottomBtn(index) : ShowTab(index, false); });
  }
  Request("profile_lives_gift");
  SetTaskNotice();
}

void HallBottomView::OnClickBottomBtn(int index) {
  scene->PagetView->PageTo(index);
  for (const char* name : {"HallViewTeam", "HallTeamInviteWindow"}) {
    if (IsWindowOpen(name)) GetWindow(name)->Close();
  }
}

void HallBottomView::HighLisghtToggle(int index) {
  allBtn.at(index)->SetOn(true);
  ShowTab(index, true);
  LogTab(static_cast<PageType>(index));
  SendNotification(NOTICE_DRAG_TO_PAGE, index);
  SendNotification(NOTICE_CHANGE_HOME_BOTTOM_TAB, index);
}

void HallBottomView::ShowTab(int index, bool isSelected) {
  const Ref<Node> tab = allBtn[index]->node;
  tab->Find("Panel/label")->SetActive(isSelected);
  tab->Get<Animator>()->Play(isSelected ? "UIeffect_tab_click" : "tab_rest");
}

void HallBottomView::SetTaskNotice() { taskNoticeObj->SetActive(HallTaskModel::Instance().HasClaimableTask()); }

void HallBottomView::UpdateTeamRed() {
  const UserInfoModel& user = UserInfoModel::Instance();
  const bool canAsk = user.GetBool("game", "canRequestHelp") && user.LiveList().Size() < KvConst::AskLivesMaxCount;
  const int requests = user.GetInt("game", "canHelpNum");
  canAskBadge->SetActive(canAsk);
  canHelpBadge->SetActive(!canAsk && requests > 0);
  canHelpBadge->GetInChildren<Text>()->SetText(requests);
}

void HallBottomView::ChangeAniStartPos(const Args& body) {
  aniTempPos.push_back(body.GetOr(0, scene->DefaultFlyTrans->Position()));
}

void HallBottomView::GainHeart(const Args& body) {
  PropChanges changes = PropHelper::ChangesIn(body);
  if (changes[HEART].empty()) {
    if (!changes[HEART_TIME].empty()) StartGetHeartTimeAni();
    return;
  }
  Vec3 from;
  if (!aniTempPos.empty()) {
    from = aniTempPos.front();
    aniTempPos.pop_front();
  }
  const int count = changes[HEART].front().count;
  if (count > 0 && changes.contains(COIN)) from.x += HallTopView::kSideBySide;
  StartGetHeartAni(count, from);
}

/// Granted lives go to the inbox behind the plus button. A count of 0 or less shows lives that leave the inbox.
void HallBottomView::StartGetHeartAni(int count, Vec3 from) {
  const Ref<Node> end = count > 0 ? scene->HallTopView->addlivetran : scene->HallTopView->heartIcon;
  const auto land = [end, count](int) {
    if (count <= 0) return SendNotification(NOTICE_GET_HEART_ANI, -count);
    Sparkle(end);
    Bump(end);
  };
  const CounterFlight flight{.sprite = "icon_heart",
                             .count = std::max(std::abs(count), 1),
                             .layer = scene->RootTransParent,
                             .from = from,
                             .to = end,
                             .label = fmt::format("+{}", std::abs(count)),
                             .onArrive = {this, land}};
  flight.Start();
}

/// The mark is drawn over the lives counter and lands on it. Neither is lifted over the windows: one that is open, or
/// that opens meanwhile, covers both, as it covers every flight.
void HallBottomView::StartGetHeartTimeAni() {
  tween::Kill(heartTimeMark);
  heartTimeMark->SetActive(true);
  heartTimeMark->SetPosition({});
  heartTimeMark->SetScale(0);
  heartTimeMark->SetAlpha(0);
  tween::Sequence()
      .SetTarget(heartTimeMark)
      .Append(tween::Scale(heartTimeMark, 1, kMarkGrowSeconds))
      .Join(tween::FadeGroup(heartTimeMark, 1, kMarkGrowSeconds))
      .AppendInterval(kMarkRestSeconds)
      .Append(
          tween::Move(heartTimeMark, scene->HallTopView->heartIcon->Position(), kMarkFlySeconds).SetEase(Ease::InBack))
      .Join(tween::Scale(heartTimeMark, 0.8f, kMarkFlySeconds))
      .OnComplete(this, [this] {
        heartTimeMark->SetActive(false);
        SendNotification(NOTICE_GET_HEART_ANI);
      });
}

}  // namespace tovik
