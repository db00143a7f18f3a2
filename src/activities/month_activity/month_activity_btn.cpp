#include "activities/local_day.h"
#include "activities/month_activity/month_activity.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/animation/animator.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/running/game_running_data.h"
#include "player/widgets/count_down_timer.h"

namespace tovik {
namespace {

using namespace MonthActivity;
namespace Status = KvConst::MonthActivityStatus;

constexpr int64_t kCycleMillis = MonthActivityHelper::kDays * kDayMillis;

UserInfoModel& User() { return UserInfoModel::Instance(); }

}  // namespace

/// The 30-day calendar on the home page: starts a cycle for each new event, marks what waits to be done, and ends a
/// finished cycle once nothing is left to open.
class MonthActivityBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("ani", ani);
    bind("redPoint", redPoint);
    bind("countDown", countDown);
    bind("loopAniInterval", loopAniInterval);
    bind("OnClickBtn", &MonthActivityBtn::OnClickBtn);
  }

  void OnCreate() override {
    Listen(NOTICE_BACK_TO_HALL, &MonthActivityBtn::OnBackHall);
    Listen(NOTICE_ACTIVITY_INFO_CHANGE, &MonthActivityBtn::OnBackHall);
    Listen(NOTICE_MONTH_ACTIVITY_CHEST_STATUS_CHANGE, &MonthActivityBtn::OnBackHall);
    timeZone = ZoneHours();
    Listen(NOTICE_TRY_SHOW_MONTH_ACTIVITY_WINDOW, &MonthActivityBtn::TryShowWindow);
    Listen(NOTICE_MONTH_ACTIVITY_BTN_GUIDE, &MonthActivityBtn::TryShowGuide);
    const int today = MonthActivityHelper::GetTodayIndex();
    if (today != 0 && today != Data().GetInt("today")) {
      BIClientLog::MONTH_ACTIVITY_UNLOCK_LEVEL(std::to_string(today));
      Data().Set("today", today);
      User().Save();
    }
    OnBackHall();
  }

  void OnBackHall() {
    const Json entry = ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::monthactivity);
    int64_t end = Data().GetLong("endTime");
    if (entry && end == 0) {
      if (entry.GetString("sn") == Data().GetString("sn")) return SetActive(false);
      end = StartOfLocalDay(timeZone) + kCycleMillis;
      Data().Set("endTime", end).Set("sn", entry.GetString("sn"));
      User().Save();
      SetActive(true);
      BIClientLog::MONTH_ACTIVITY_START(User().currentLevel(), MonthActivityHelper::GetTodayIndex(),
                                        entry.GetString("sn"));
    }
    if (end == 0) return SetActive(false);

    // Keys that were won but never flew in, such as one won across the last midnight, still open their chests. A key
    // that is about to fly in opens its chest as it lands, unless the cycle has ended meanwhile.
    const int today = MonthActivityHelper::GetTodayIndex();
    const bool isRunning = today >= 1 && today <= MonthActivityHelper::kDays;
    if (!(isRunning && GameRunningData::Instance().lastGameData.needPlayKeyAni)) {
      UnlockReachedChests(MonthActivityHelper::GetKeyCount());
    }
    bool hasOpenable = false;
    for (int chest = 0; chest < MonthActivityHelper::kChests; ++chest)
      hasOpenable |= ChestStatus(chest) == Status::Unlock;
    const bool showsPoint = hasOpenable || (isRunning && Data().GetInt("hasWinArray", today - 1) != 1);
    redPoint->SetActive(showsPoint);
    if (!showsPoint && today > MonthActivityHelper::kDays) {
      BIClientLog::MONTH_ACTIVITY_FINISH(std::to_string(MonthActivityHelper::GetKeyCount()), Data().GetString("sn"));
      MonthActivityHelper::ResetActivityStatue();
      return SetActive(false);
    }
    SetActive(true);
    countDown->ShowUntil(end);
  }

  /// Its closing goes on with the queue.
  void TryShowWindow() {
    if (!PopupWindow("MonthActivityWindow")) HallFacade::DoNextTask(true);
  }

  void TryShowGuide() {
    if (!node->IsActiveInHierarchy() || Data().GetInt("hasGuideBtn") == 1) return HallFacade::DoNextTask(true);
    LiftCanvas(node);
    PopupWindow("HallGuideWindow", {std::string("monthActivityBtn"), node});
    Data().Set("hasGuideBtn", 1);
    User().Save();
    BIClientLog::MONTH_ACTIVITY_GUIDE_SHOW("button", Data().GetString("sn"));
  }

  void OnUpdate() override {
    if ((delta += Clock::Delta()) < loopAniInterval) return;
    delta = 0;
    ani->Play("key_animation");
  }

  void OnClickBtn() {
    BIClientLog::HALL_BTN_CLICK(redPoint->IsActiveSelf() ? "MonthActivityBtn_redPoint" : "MonthActivityBtn");
    SendNotification(NOTICE_GUIDE_FINISH);
    PopupWindow("MonthActivityWindow");
  }

  Ref<Animator> ani;
  Ref<Node> redPoint;
  Ref<CountDownTimer> countDown;
  /// The whole hours of the device's zone when the button was made.
  int timeZone = 0;
  float delta = 0, loopAniInterval = 5;
};
TOVIK_COMPONENT(MonthActivityBtn);

}  // namespace tovik
