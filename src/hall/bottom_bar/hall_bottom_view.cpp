/*
 * Runs the hall's tab bar and the flights of granted lives to their counters. A tap on a tab only
 * asks the page view to turn; its `OnPageChanged` comes back to `HighLisghtToggle`, which marks
 * the tab, logs it and sends the notices. For the flights, `ChangeAniStartPos` queues start
 * positions, and `GainHeart` takes the oldest one when lives change. A change of `HEART_TIME`
 * alone raises the top bar's counter instead, until `NOTICE_GET_HEART_ANI_END` lets `RestTopHeart`
 * put it back.
 */
#include "hall/bottom_bar/hall_bottom_view.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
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
/// Over the hall's bars and the mark that flies to the counter.
constexpr int kRaisedLivesOrder = 10;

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
  // One index serves the tabs, the pages and `PageType`, so the children under "tabs" must stand
  // in the order of the other two.
  bind.Children("tabs", allBtn);
  bind("maskNode", maskNode);
  bind("taskNoticeObj", taskNoticeObj);
  bind("teamCountNode", teamCountNode);
  bind("teamCountNode/green/label", teamNotificationCountLabel);
  bind("teamCountNode/red/label", teamNotificationCountRedLabel);
  bind("heartTimeMark", heartTimeCanvas);
}

void HallBottomView::Init(const Args& args) {
  ViewComponent::Init(args);
  // The scene must have its top bar and page view in place before this runs, since both are used
  // right away.
  const Ref<HallMainScene> scene = HallFacade::instanceScene;
  heartTopEndTrans = scene->HallTopView->LivesLabel();
  heartEndTrans = scene->HallTopView->addlivetran;
  _defaultTrans = scene->DefaultFlyTrans;
  InputManager::hallTabs = {.bar = node, .mask = maskNode};
  Listen(NOTICE_GET_HEART_POS, &HallBottomView::ChangeAniStartPos);
  Listen(NOTICE_PROPS_CHANGE, &HallBottomView::GainHeart);
  Listen(NOTICE_TASK_CHANGE, &HallBottomView::SetTaskNotice);
  CounterFlight::Prepare();
  hallPageView = scene->PagetView;
  hallPageView->OnPageChanged.Add(this, [this](int index) { HighLisghtToggle(index); });
  Listen(NOTICE_TEAM_RED_CHANGE, &HallBottomView::UpdateTeamRed);
  Listen(NOTICE_CHANGE_USER, &HallBottomView::UpdateTeamRed);
  heartTimeCanvas->SetActive(false);
  InitToogle();
  SetTaskNotice();
}

void HallBottomView::OnDestroy() {
  // The flights run in a layer of the scene and not on this node, so they are ended here
  // explicitly.
  contentSequence.Kill();
  for (const Tween& sequence : _isPalyingSequence) {
    if (sequence.IsActive()) sequence.Kill();
  }
  _isPalyingSequence.clear();
  ViewComponent::OnDestroy();
}

void HallBottomView::InitToogle() {
  for (int index = 0; index < std::ssize(allBtn); ++index) {
    // Filled in step with `allBtn`, so that an index means the same tab in both. The loop is meant
    // to run once, as a second run would also add every handler again.
    ani.push_back(allBtn[index]->node->Get<Animator>());
    if (allBtn[index]->IsOn()) {
      // The tab that is on at the start gets only its look here, without the log entry and the
      // notices that a page change brings.
      allBtn[index]->node->Find("Panel/label")->SetActive(true);
      ani[index]->Play("UIeffect_tab_click");
      lastIndex = index;
    } else {
      OnToggleResume(index);
    }
    // The index is captured by value, because the loop variable is gone when the handler runs.
    allBtn[index]->onValueChanged.Add(
        this, [this, index](bool isOn) { isOn ? OnClickBottomBtn(index) : OnToggleResume(index); });
  }
  Request("profile_lives_gift");
}

void HallBottomView::OnClickBottomBtn(int index) {
  hallPageView->PageTo(index);
  for (const char* name : {"HallViewTeam", "HallTeamInviteWindow"}) {
    // An open window is also a registered one, so `GetWindow` needs no null check here.
    if (IsWindowOpen(name)) GetWindow(name)->Close();
  }
}

void HallBottomView::HighLisghtToggle(int index) {
  // `at` throws for an index without a tab, so the plain indexing below stays in range.
  allBtn.at(index)->SetOn(true);
  allBtn[index]->node->Find("Panel/label")->SetActive(true);
  ani[index]->Play("UIeffect_tab_click");
  lastIndex = index;
  const auto page = static_cast<PageType>(index);
  LogTab(page);
  SendNotification(NOTICE_DRAG_TO_PAGE, page);
  SendNotification(NOTICE_CHANGE_HOME_BOTTOM_TAB, page);
}

/// The tab's pose is set back rather than frozen where its highlight left it.
void HallBottomView::OnToggleResume(int index) {
  allBtn[index]->node->Find("Panel/label")->SetActive(false);
  ani[index]->Play("tab_rest");
}

void HallBottomView::SetTaskNotice() {
  const bool isClaimable = HallTaskModel::Instance().HasClaimableTask();
  if (taskNoticeObj->IsActiveSelf() != isClaimable) taskNoticeObj->SetActive(isClaimable);
}

void HallBottomView::UpdateTeamRed() {
  const UserInfoModel& user = UserInfoModel::Instance();
  // Being able to ask goes before others' requests: if the user can ask and three requests wait,
  // the green label shows 1; if the user cannot ask, the red one shows 3. With neither, the whole
  // node is hidden.
  const bool canAsk = user.GetBool("game", "canRequestHelp") && user.LiveList().Size() < KvConst::AskLivesMaxCount;
  const int requests = user.GetInt("game", "canHelpNum");
  teamCountNode->SetActive(canAsk || requests > 0);
  teamNotificationCountLabel->node->Parent()->SetActive(canAsk);
  teamNotificationCountRedLabel->node->Parent()->SetActive(!canAsk);
  if (canAsk) {
    teamNotificationCountLabel->SetText("1");
  } else if (requests > 0) {
    teamNotificationCountRedLabel->SetText(requests);
  }
}

void HallBottomView::ChangeAniStartPos(std::optional<Vec3> from) {
  // A notice without a position still queues an entry, the default place, so entries and notices
  // stay in step.
  _aniTempPos.push_back(from.value_or(_defaultTrans->Position()));
}

void HallBottomView::GainHeart(PropChanges changes) {
  // Changed lives go first: `HEART_TIME` gets its own animation only when `HEART` has no entry,
  // and it takes no position from the queue.
  if (changes[HEART].empty()) {
    if (!changes[HEART_TIME].empty()) StartGetHeartTimeAni();
    return;
  }
  Vec3 from;
  // Positions are used up oldest first, one for each change of lives. With an empty queue `from`
  // stays as it was constructed.
  if (!_aniTempPos.empty()) {
    from = _aniTempPos.front();
    _aniTempPos.pop_front();
  }
  const int count = changes[HEART].front().count;
  // Coins granted in the same change move the start of the lives sideways.
  if (count > 0 && changes.contains(COIN)) from.x += HallTopView::kSideBySide;
  StartGetHeartAni(count, from, count > 0 ? heartEndTrans : heartTopEndTrans);
}

/// Granted lives go to the inbox behind the plus button. A count of 0 or less shows lives that leave the inbox.
void HallBottomView::StartGetHeartAni(int count, Vec3 from, Ref<Node> to) {
  // Runs on arrival. Lives that leave the inbox are announced as a positive number, so -3 is sent
  // as 3, while granted ones only make the plus button sparkle and bump.
  const auto land = [this, count](int) {
    if (count <= 0) return SendNotification(NOTICE_GET_HEART_ANI, -count);
    ContentAction();
  };
  // Counts of 3 and -3 both fly three marks, and 0 still flies one, so that there is an arrival to
  // announce.
  const CounterFlight flight{.sprite = "icon_heart",
                             .count = std::max(std::abs(count), 1),
                             .layer = HallFacade::instanceScene->RootTransParent,
                             .from = from,
                             .to = to,
                             .onArrive = {this, land}};
  // Finished tweens are cleared out at each new flight, or the list would grow until the view is
  // destroyed.
  std::erase_if(_isPalyingSequence, [](const Tween& sequence) { return !sequence.IsActive(); });
  _isPalyingSequence.push_back(GainHeartLabelAction(count, from));
  std::ranges::move(flight.Start(), std::back_inserter(_isPalyingSequence));
}

// The sign of the count is dropped, so 2 and -2 both raise "+2".
Tween HallBottomView::GainHeartLabelAction(int count, Vec3 from) const {
  return RaiseLabel(fmt::format("+{}", std::abs(count)), from, HallFacade::instanceScene->RootTransParent);
}

void HallBottomView::ContentAction() {
  Sparkle(heartEndTrans);
  // Marks that arrive in quick succession restart the bump; otherwise several would work on the
  // same node at once.
  contentSequence.Kill();
  contentSequence = Bump(heartEndTrans);
}

/// The lives counter stands out while the mark flies to it, until its dip ends. Raised, it is drawn over a window
/// too, so it takes no touches meanwhile: the window stays the only thing that can be tapped.
void HallBottomView::StartGetHeartTimeAni() {
  // A second grant during the flight keeps the one listener.
  RemoveListener(NOTICE_GET_HEART_ANI_END, this);
  Listen(NOTICE_GET_HEART_ANI_END, &HallBottomView::RestTopHeart);
  const Ref<Canvas> lives = HallFacade::instanceScene->HallTopView->_heartCanvas;
  lives->SetSortingOrder(kRaisedLivesOrder);
  lives->SetTakesInput(false);
  // The sequence below names this node as its target, so this call ends the one of an earlier
  // grant before the pose is reset.
  tween::Kill(heartTimeCanvas);
  heartTimeCanvas->SetActive(true);
  heartTimeCanvas->SetPosition({});
  heartTimeCanvas->SetScale(0);
  heartTimeCanvas->SetAlpha(0);
  // `Join` runs beside the step before it: the mark grows while it fades in, waits, then shrinks
  // to 0.8 while it moves. The whole takes `heartTime_scaleTime`, `heartTime_moveDelay` and
  // `heartTime_moveTime` added together.
  tween::Sequence()
      .SetTarget(heartTimeCanvas)
      .Append(tween::Scale(heartTimeCanvas, 1, heartTime_scaleTime))
      .Join(tween::FadeGroup(heartTimeCanvas, 1, heartTime_scaleTime))
      .AppendInterval(heartTime_moveDelay)
      .Append(
          tween::Move(heartTimeCanvas, heartTopEndTrans->Position(), heartTime_moveTime).SetEase(heartTime_moveType))
      .Join(tween::Scale(heartTimeCanvas, 0.8f, heartTime_moveTime))
      .OnComplete(this, [this] {
        heartTimeCanvas->SetActive(false);
        // Only tells of the landing. The counter stays raised until `NOTICE_GET_HEART_ANI_END`
        // arrives.
        SendNotification(NOTICE_GET_HEART_ANI);
      });
}

void HallBottomView::RestTopHeart() {
  const Ref<Canvas> lives = HallFacade::instanceScene->HallTopView->_heartCanvas;
  // Both changes made at the start of the flight are taken back together, or the counter would
  // stay above the windows or deaf to taps.
  lives->SetSortingOrder({});
  lives->SetTakesInput(true);
  // Listens for one flight only; the next grant signs up again.
  RemoveListener(NOTICE_GET_HEART_ANI_END, this);
}

}  // namespace tovik
