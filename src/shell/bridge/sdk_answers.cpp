/*
 * Turns one encoded message of the native layer into an event for the game. The text is decoded
 * and parsed, its command name is looked up in a fixed table, and the row found gives the event to
 * publish and the analytics record to send with it, if there is one. A successful login first
 * stores the answer and the user id in SDKBaseInfo::UserInfo, so listeners that run afterwards can
 * read them there. A message that fails at one of these steps ends without an event.
 */
#include "shell/bridge/sdk_answers.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/bridge/utils.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

using Type = UnitySDKEventType;
using Bi = BiEventTypeCommon;

// One row of the answer table. A biEvent of 0, the default, means that no analytics record is
// sent, so rows without one leave it out.
struct AnswerKind {
  std::string_view name;
  std::string_view event;
  int biEvent = 0;
};

// The names are the native layer's, odd spellings included.
constexpr AnswerKind kAnswers[] = {
    {"login_success", Type::LOGIN_SUCCESS, Bi::BI_LOGIN_SUCCESS},
    {"login_fail", Type::LOGIN_FAIL, Bi::BI_LOGIN_FAIL},
    {"login_failed", Type::LOGIN_FAIL, Bi::BI_LOGIN_FAIL},
    {"login_cancel", Type::LOGIN_CANCEL, Bi::BI_LOGIN_FAIL},
    {"bind_account_success", Type::BIND_ACCOUNT_SUCCESS, Bi::BI_FK_ACCOUNT_BIND_SUCCESS},
    {"bind_account_fail", Type::BIND_ACCOUNT_FAIL, Bi::BI_FK_ACCOUNT_BIND_FAIL},
    {"bind_account_cancel", Type::BIND_ACCOUNT_CANCEL, Bi::BI_FK_ACCOUNT_BIND_CANCEL},
    {"get_googlePlayList_success", Type::GET_GGLIST_SUCCESS},
    {"get_googlePlayList_fail", Type::GET_GGLIST_FAIL},
    {"charge_success", Type::CHARGE_SUCCESS, Bi::BI_CHARGE_SUCCESS},
    {"charge_fail", Type::CHARGE_FAIL, Bi::BI_CHARGE_FAIL},
    {"charge_cancel", Type::CHARGE_CANCEL, Bi::BI_CHARGE_FAIL},
    {"surveyBean_sucess", Type::SURVEY_BEAN_SUCCESS},
    {"surveyBean_fail", Type::SURVEY_BEAN_FAIL},
    {"surveyAPI_Change", Type::SURVEY_API_CHANGE},
    {"get_push_permission", Type::PUSH_IS_OPENORNOT},
    {"get_googleId_success", Type::Get_GOOLEID_SUCCESS},
    {"vexra_init_success", Type::VEXRA_INIT_SUCCESS},
    {"vexra_init_fail", Type::VEXRA_INIT_FAIL},
    {"vexra_reward_load_success", Type::VEXRA_REWARD_LOAD_SUCCESS},
    {"vexra_reward_load_fail", Type::VEXRA_REWARD_LOAD_FAIL},
    {"vexra_reward_playBack_error", Type::VEXRA_REWARD_PLAYBACK_ERROR},
    {"vexra_reward_start", Type::VEXRA_REWARD_START},
    {"vexra_reward_clicked", Type::VEXRA_REWARD_CLICK},
    {"vexra_reward_closed", Type::VEXRA_REWARD_CLOSED},
    {"vexra_reward_completed", Type::VEXRA_REWARD_COMPLETED},
    {"vexra_interstitial_load_success", Type::VEXRA_INTERSTITIAL_LOAD_SUCCESS},
    {"vexra_interstitial_load_fail", Type::VEXRA_INTERSTITIAL_LOAD_FAIL},
    {"vexra_interstitial_playBack_error", Type::VEXRA_INTERSTITIAL_PLAYBACK_ERROR},
    {"vexra_interstitial_start", Type::VEXRA_INTERSTITIAL_PLAY_START},
    {"vexra_interstitial_clicked", Type::VEXRA_INTERSTITIAL_CLICK},
    {"vexra_interstitial_closed", Type::VEXRA_INTERSTITIAL_CLOSED},
    {"vexra_Banner_load_success", Type::VEXRA_BANNERAD_LOAD_SUCCESS},
    {"vexra_Banner_fail", Type::VEXRA_BANNERAD_LOAD_FAILED},
    {"vexra_bannerad_will_show", Type::VEXRA_BANNERAD_WILL_SHOW},
    {"vexra_Banner_clicked", Type::VEXRA_BANNERAD_CLICKED},
    {"vexra_Banner_close", Type::VEXRA_BANNERAD_CLOSED},
    {"vexra_NativeFeed_load_success", Type::VEXRA_NATIVEFEED_LOAD_SUCCESS},
    {"vexra_NativeFeed_fail", Type::VEXRA_NATIVEFEED_LOAD_FAILED},
    {"vexra_NativeFeed_will_show", Type::VEXRA_NATIVEFEED_WILL_SHOW},
    {"vexra_NativeFeed_clicked", Type::VEXRA_NATIVEFEED_CLICKED},
    {"vexra_NativeFeed_close", Type::VEXRA_NATIVEFEED_DISLIKE},
};

/// The empty text for a message that is not Base64.
std::string Decode(const std::string& message) {
  // Base64 is the outer layer and URL encoding the inner one, so they must come off in this order.
  try {
    return Utils::utf8Decode(Utils::base64Decode("", message));
  } catch (const std::exception&) {
    // The empty text is no JSON object, so the caller drops the message and the exception goes no
    // further.
    return {};
  }
}

/// False when the answer names no user.
bool AdoptLogin(const Json& answer) {
  // Nothing is stored in this case, and the caller then sends neither the record nor the event.
  if (!answer.Find("userId")) return false;
  const int64_t userId = ToInteger(answer.GetString("userId")).value_or(0);
  SDKBaseInfo::UserInfo::sourceRet = answer;
  // "1200" is stored as 1200. Text that yields no number, or a number that does not fit an int,
  // such as 3000000000, is stored as 0, and the login still goes ahead.
  SDKBaseInfo::UserInfo::userId = std::in_range<int>(userId) ? static_cast<int>(userId) : 0;
  return true;
}

}  // namespace

void onSDKFunctionResponseBack(const std::string& message) {
  const std::string text = Decode(message);
  const Json answer = Json::TryParse(text);
  if (!answer.IsObject()) return;
  // An absent or empty responseCmd is replaced by cmd, so an answer with only "cmd": "charge_fail"
  // is handled as charge_fail.
  if (const Json name = answer.Find("responseCmd"); !name || name == "") answer.Set("responseCmd", answer.Find("cmd"));

  // Names must match whole and in case: "vexra_Banner_fail" is found, "vexra_banner_fail" is not.
  const auto kind = std::ranges::find(kAnswers, answer.GetString("responseCmd"), &AnswerKind::name);
  if (kind == std::end(kAnswers))
    return DevLog::Write("An answer of no known kind: " + answer.GetString("responseCmd"));
  // The user must be stored before the event goes out, since listeners run inside the dispatch
  // below.
  if (kind->event == Type::LOGIN_SUCCESS && !AdoptLogin(answer)) return;
  // Several answers can share a record: login_cancel is recorded as BI_LOGIN_FAIL, though its
  // event is LOGIN_CANCEL.
  if (kind->biEvent != 0) SDKInterface::sendBiLog(kind->biEvent);
  // Listeners get the decoded text as it came, so a responseCmd filled in from cmd above is not in
  // it.
  UnitySDKNotificationCenter::defaultCenter().dispatchEventLisener(kind->event, {}, text);
}

}  // namespace tovik
