#include "hall/tasks/hall_task_view.h"

#include "framework/constants/codes.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "hall/tasks/task_analytics.h"
#include "hall/tasks/task_gift_bar.h"
#include "player/document/user_info_model.h"
#include "player/tasks/hall_task_model.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"

namespace tovik {
namespace {

/// When `GlobalFunc::CurrentLocalDays` next changes, in milliseconds.
int64_t EndOfLocalDay() {
  constexpr int64_t kMillisInAnHour = 3'600'000;
  const int zoneHours = Clock::ZoneOffsetSeconds() / 3600;
  return ((GlobalFunc::CurrentLocalDays() + 1) * 24 - zoneHours) * kMillisInAnHour;
}

}  // namespace

/// Explains the daily tasks.
class HallTaskHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/task_help";
  void OnClickReturnBtn() override { Close(); }
};

TOVIK_WINDOW(HallTaskHelpWindow);
TOVIK_COMPONENT(HallTaskView);

void HallTaskView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("lockedLayer", lockedLayer);
  bind("openLayer", openLayer);
  bind("lowLevelText", lowLevelText);
  bind("openLayer", giftBar);
  bind("list", list);
  bind("countdown", countDownTimer);
  bind("ChangeDay", &HallTaskView::ChangeDay);
  bind("OnClickHelpBtn", &HallTaskView::OnClickHelpBtn);
}

void HallTaskView::Init(const Args&) {
  ViewComponent::Init();
  HallTaskModel& tasks = HallTaskModel::Instance();
  const bool isLocked = UserInfoModel::Instance().currentLevel() < tasks.StartLevel() && !tasks.isOpen();
  lockedLayer->SetActive(isLocked);
  openLayer->SetActive(!isLocked);
  if (isLocked) {
    lowLevelText->SetText(Word::Format("Task_low_stn", tasks.StartLevel()));
    return;
  }

  tasks.SetOpen();
  Listen(NOTICE_DRAG_TO_PAGE, [this](const Args& page) {
    if (page.GetOr(0, KvConst::PageType::live) == KvConst::PageType::live) UpdateUI();
  });
  Listen(NOTICE_TASK_ADD_ACTIVE, [this](Vec3 from) { giftBar->FlyLightning(from); });
  Listen(NOTICE_TASK_UPDATE_GIFT, [this] { giftBar->OpenGiftFinish(); });
  // The model has listened for longer, so it has begun the new day by then.
  Listen(NOTICE_TODAY_TIME_CHANGE, &HallTaskView::ShowDay);
  ShowDay();
}

void HallTaskView::ChangeDay() {
  HallTaskModel::Instance().OnTodayTimeChange();
  ShowDay();
}

void HallTaskView::ShowDay() {
  giftBar->ShowGifts();
  UpdateUI();
  countDownTimer->SetEndTime(EndOfLocalDay());
}

void HallTaskView::UpdateUI() {
  giftBar->ShowPoints();
  list->Setup(Json::ArrayOf(HallTaskModel::Instance().CurrentTaskList()));
}

void HallTaskView::OnClickHelpBtn() {
  PopupWindow<HallTaskHelpWindow>();
  LogTaskPress("help");
}

}  // namespace tovik
