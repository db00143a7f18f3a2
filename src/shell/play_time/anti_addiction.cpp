/*
 * Stores the latest play-time answer, decides from it whether the limit window opens, and passes
 * the real-name check to the native layer. The check's outcome returns through two native events,
 * whose listeners live only from the submit to the first answer.
 */
#include "shell/play_time/anti_addiction.h"

#include "engine/storage/store.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "level_screens/intro/game_start_animation_window.h"
#include "player/words/word.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"

namespace tovik {
namespace {

// The array's address is also the owner under which both listeners are added and removed.
constexpr const char* kCheckAnswers[] = {UnitySDKEventType::SURVEY_BEAN_SUCCESS, UnitySDKEventType::SURVEY_BEAN_FAIL};

// Exactly 0 seconds left is not yet out of time unless the answer says it is limited.
bool IsOutOfTime(const Json& answer) { return answer.GetBool("isLimited") || answer.GetLong("remainTime") < 0; }

void MarkVerified() {
  Store::SetInt(KvConst::KEY_IS_FIRST_CERTIFICATION, 0);
  Store::Flush();
}

void StopAwaitingCheck() {
  for (const char* name : kCheckAnswers)
    UnitySDKNotificationCenter::defaultCenter().removeEventLisener(name, &kCheckAnswers);
}

void OnCheckAnswered(const UnitySDKNotification& event) {
  StopAwaitingCheck();
  const bool passed = event.Message == UnitySDKEventType::SURVEY_BEAN_SUCCESS;
  if (passed) MarkVerified();
  if (ViewHelper::UICanvas) ShowToast(Word::GetWord(passed ? "Setting_certi" : "Setting_certi_failed"));
}

}  // namespace

void AntiAddiction::updateAntiAddictionInfo(const Json& answer) {
  if (!answer.IsObject()) return;
  antiAddictionData = answer;
  // The answer is stored first because `showAntiAddictionInfo` reads the stored one. Until the
  // flag is 1, an answer opens no window from here.
  if (Store::GetInt(KvConst::ANTIADDICTION_SHOWN) == 1 && IsOutOfTime(answer)) showAntiAddictionInfo();
  if (answer.GetBool("varified")) MarkVerified();
}

bool AntiAddiction::showAntiAddictionInfo() {
  const bool isOutOfTime = IsOutOfTime(antiAddictionData);
  if (!isOutOfTime && antiAddictionData.GetBool("varified") && antiAddictionData.GetBool("isAdult")) {
    Store::SetInt(KvConst::ANTIADDICTION_SHOWN, 1);
    return false;
  }
  PopupWindow("HallAddictionLimit", isOutOfTime ? Notice::LimitReached : Notice::TimeLeft);
  return true;
}

void AntiAddiction::CheckRealName(std::string_view idNumber, std::string_view name) {
  // Drops the listeners of an earlier submit, so that one answer is not handled twice.
  StopAwaitingCheck();
  for (const char* answer : kCheckAnswers) {
    UnitySDKNotificationCenter::defaultCenter().addEventLisener(answer, &kCheckAnswers, OnCheckAnswered);
  }
  SendNotification(NOTICE_CERTIFICATION_SUCCESS);
  SDKInterface::SurveyBean(idNumber, name);
}

void AntiAddiction::ResumeLevelIntro() {
  if (Store::GetInt(KvConst::ANTIADDICTION_PAUSE_GUIDE) != 1) return;
  // Cleared before the intro starts again, so one hold leads to one resume, and a second call
  // returns early.
  Store::SetInt(KvConst::ANTIADDICTION_PAUSE_GUIDE, 0);
  if (const Ref<GameStartAnimationWindow> intro = GameStartAnimationWindow::Instance()) intro->Init();
}

}  // namespace tovik
