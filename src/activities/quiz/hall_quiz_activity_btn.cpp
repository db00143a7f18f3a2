#include "activities/quiz/quiz.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/storage/store.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"

namespace tovik {
namespace {

constexpr int kFirstLevel = 35, kLastLevel = 100;
constexpr char kShownKey[] = "quizShow";

}  // namespace

/// The survey on the home page, while the player is invited and between two levels. The invitation also pops up once
/// by itself, after the win that reaches its first level.
class HallQuizActivityBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    ViewComponent::Bind(bind);
    bind("OnClickBtn", &HallQuizActivityBtn::OnClickBtn);
  }

  void OnCreate() override {
    SetActive(false);
    Listen(NOTICE_BACK_TO_HALL, &HallQuizActivityBtn::SetShowData);
    Listen(NOTICE_ACTIVITY_INFO_CHANGE, &HallQuizActivityBtn::SetBtn);
    Listen(NOTICE_SHOW_WINDOW_QUIZ_AVTIVITY, &HallQuizActivityBtn::TryShowQuizWindow);
  }

  void SetShowData() { SetBtn(); }

  void SetBtn() {
    const int level = UserInfoModel::Instance().currentLevel();
    SetActive(level >= kFirstLevel && level <= kLastLevel && Quiz::IsInvited());
  }

  void TryShowQuizWindow() {
    if (!Store::GetString(kShownKey).empty() || !Quiz::IsInvited()) return HallFacade::DoNextTask(true);
    Store::SetString(kShownKey, "open");
    PopupWindow("HallQuizStartWindow");
  }

  void OnClickBtn() {
    BIClientLog::HALL_BTN_CLICK("HallQuizActivityBtn");
    PopupWindow("HallQuizStartWindow");
  }
};
TOVIK_COMPONENT(HallQuizActivityBtn);

}  // namespace tovik
