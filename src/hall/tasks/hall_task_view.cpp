/*
 * Runs the page of daily tasks: it opens or locks the page, then redraws the points, gifts, list
 * and countdown as notices come in. What it draws comes from the task model, so the model must be
 * up to date before a redraw. The gift bar handles the points' flight and the gifts, and the page
 * passes the matching notices on to it.
 */
#include "hall/tasks/hall_task_view.h"

#include "engine/input/input.h"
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

/// When `GlobalFunc::CurrentLocalDays` next changes, in milliseconds: the zone counts in whole hours.
int64_t EndOfLocalDay() {
  constexpr int64_t kHour = 3600, kDay = 24 * kHour;
  // The division drops a part of an hour: an offset of 19800 seconds counts as 5 hours.
  const int64_t zone = Clock::ZoneOffsetSeconds() / kHour, now = Clock::WallMs() / 1000;
  // Shifts to local time, cuts down to the day's start, shifts back and adds a day. With a zone of
  // 2 and `now` at 1000000, the local 1007200 is cut to 950400; less 7200 and plus 86400 this
  // gives 1029600, returned as 1029600000 milliseconds.
  return (now + kHour * zone) / kDay * kDay * 1000 - kHour * 1000 * zone + kDay * 1000;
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
  bind("lockedLayer", stateLayers[kLocked]);
  bind("openLayer", stateLayers[kOpen]);
  bind("lowLevelText", lowLevelText);
  bind("openLayer", giftBar);
  bind("list", ScrollView);
  bind("countdown", countDownTimer);
  // The cast picks the overload without arguments, the one that also makes the model begin the new
  // day.
  bind("ChangeDay", static_cast<void (HallTaskView::*)()>(&HallTaskView::ChangeDay));
  bind("OnClickHelpBtn", &HallTaskView::OnClickHelpBtn);
}

void HallTaskView::Init(const Args&) {
  ViewComponent::Init();
  userModel = &UserInfoModel::Instance();
  hallTaskModel = &HallTaskModel::Instance();
  HallTaskModel& tasks = *hallTaskModel;
  // Either is enough to open the page: the level, or an earlier opening, which `SetOpen` below
  // records.
  const bool isLocked = userModel->currentLevel() < tasks.StartLevel() && !tasks.isOpen();
  stateLayers[kLocked]->SetActive(isLocked);
  stateLayers[kOpen]->SetActive(!isLocked);
  if (isLocked) {
    lowLevelText->SetText(Word::Format("Task_low_stn", tasks.StartLevel()));
    // A locked page leaves before the listeners are added, so a level gained meanwhile does not
    // open it.
    return;
  }

  tasks.SetOpen(true);
  Listen(NOTICE_DRAG_TO_PAGE, [this](KvConst::PageType page) { UpdateUI(static_cast<int>(page)); });
  Listen(NOTICE_TASK_ADD_ACTIVE, [this](Vec3 from) { giftBar->FlyLightning(from); });
  Listen(NOTICE_TASK_UPDATE_GIFT, [this] { giftBar->OpenGiftFinish(); });
  // The model has listened for longer, so it has begun the new day by then.
  Listen(NOTICE_TODAY_TIME_CHANGE, [this] { ChangeDay(Json()); });
  giftBar->Open();
  ChangeDay(Json());
}

void HallTaskView::ChangeDay() {
  // The model goes first, since the lines after it draw what it holds.
  hallTaskModel->OnTodayTimeChange();
  giftBar->UpdateGift();
  UpdateUI();
  SetCountDown();
}

void HallTaskView::ChangeDay(const Json&) {
  giftBar->ShowGifts();
  UpdateUI();
  SetCountDown();
}

void HallTaskView::UpdateUI(std::optional<int> page) {
  // A call without a page number redraws unconditionally.
  if (page && *page != static_cast<int>(KvConst::PageType::live)) return;
  giftBar->ShowPoints();
  // Sorted first, so that the list is handed over in its new order.
  hallTaskModel->SortTaskList();
  ScrollView->Setup(Json::ArrayOf(hallTaskModel->CurrentTaskList()));
}

void HallTaskView::SetCountDown() { countDownTimer->SetEndTime(EndOfLocalDay()); }

void HallTaskView::OnUpdate() {
  // The layer is tested because a locked page returns from `Init` before its gift bar is opened.
  if (Input::IsHeld('a') && Input::WasTyped('s') && stateLayers[kOpen]->IsActiveSelf()) giftBar->AddActive();
}

void HallTaskView::OnClickHelpBtn() {
  PopupWindow<HallTaskHelpWindow>();
  LogTaskPress("help");
}

}  // namespace tovik
