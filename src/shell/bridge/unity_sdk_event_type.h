/*
 * Holds the event names shared by those who publish and those who listen. Each constant's text is
 * the same as its identifier, and the notification center uses that text as the key of its
 * listener table. The answer table in sdk_answers.cpp translates the native layer's own names into
 * these, and the two do not always resemble each other. A listener should therefore use the
 * constant and not the native name.
 */
#pragma once

namespace tovik {

/// The names of the events of `UnitySDKNotificationCenter`.
struct UnitySDKEventType {
  // Published only after the answer and its user id are stored in SDKBaseInfo::UserInfo; an id
  // that could not be read is 0 there.
  static constexpr const char* LOGIN_SUCCESS = "LOGIN_SUCCESS";
  // Two native names lead here, login_fail and login_failed.
  static constexpr const char* LOGIN_FAIL = "LOGIN_FAIL";
  // Listeners can tell a cancelled login from a failed one, but the analytics record is the same
  // for both.
  static constexpr const char* LOGIN_CANCEL = "LOGIN_CANCEL";
  static constexpr const char* BIND_ACCOUNT_SUCCESS = "BIND_ACCOUNT_SUCCESS";
  static constexpr const char* BIND_ACCOUNT_FAIL = "BIND_ACCOUNT_FAIL";
  // Unlike a cancelled login or charge, this one has an analytics record of its own,
  // BI_FK_ACCOUNT_BIND_CANCEL.
  static constexpr const char* BIND_ACCOUNT_CANCEL = "BIND_ACCOUNT_CANCEL";
  // The answer get_googlePlayList_success; neither result of this request sends an analytics
  // record.
  static constexpr const char* GET_GGLIST_SUCCESS = "GET_GGLIST_SUCCESS";
  static constexpr const char* GET_GGLIST_FAIL = "GET_GGLIST_FAIL";
  static constexpr const char* CHARGE_SUCCESS = "CHARGE_SUCCESS";
  static constexpr const char* CHARGE_FAIL = "CHARGE_FAIL";
  // Recorded in the analytics as BI_CHARGE_FAIL, so only the event tells a cancelled payment from
  // a failed one.
  static constexpr const char* CHARGE_CANCEL = "CHARGE_CANCEL";
  // The native name is surveyBean_sucess, with a single c in the middle; correcting it in the
  // answer table would lose the event.
  static constexpr const char* SURVEY_BEAN_SUCCESS = "SURVEY_BEAN_SUCCESS";
  static constexpr const char* SURVEY_BEAN_FAIL = "SURVEY_BEAN_FAIL";
  static constexpr const char* SURVEY_API_CHANGE = "SURVEY_API_CHANGE";
  // The one event for get_push_permission, with no separate failure event; details have to be read
  // from UserInfo.
  static constexpr const char* PUSH_IS_OPENORNOT = "PUSH_IS_OPENORNOT";
  // The answer table has no failure to match this, so a listener must not wait for one.
  static constexpr const char* Get_GOOLEID_SUCCESS = "Get_GOOLEID_SUCCESS";
  static constexpr const char* VEXRA_INIT_SUCCESS = "VEXRA_INIT_SUCCESS";
  static constexpr const char* VEXRA_INIT_FAIL = "VEXRA_INIT_FAIL";
  static constexpr const char* VEXRA_REWARD_LOAD_SUCCESS = "VEXRA_REWARD_LOAD_SUCCESS";
  static constexpr const char* VEXRA_REWARD_LOAD_FAIL = "VEXRA_REWARD_LOAD_FAIL";
  static constexpr const char* VEXRA_REWARD_PLAYBACK_ERROR = "VEXRA_REWARD_PLAYBACK_ERROR";
  static constexpr const char* VEXRA_REWARD_START = "VEXRA_REWARD_START";
  static constexpr const char* VEXRA_REWARD_CLICK = "VEXRA_REWARD_CLICK";
  static constexpr const char* VEXRA_REWARD_CLOSED = "VEXRA_REWARD_CLOSED";
  // Has its own native name, apart from VEXRA_REWARD_CLOSED; the interstitial events have no such
  // counterpart.
  static constexpr const char* VEXRA_REWARD_COMPLETED = "VEXRA_REWARD_COMPLETED";
  static constexpr const char* VEXRA_INTERSTITIAL_LOAD_SUCCESS = "VEXRA_INTERSTITIAL_LOAD_SUCCESS";
  static constexpr const char* VEXRA_INTERSTITIAL_LOAD_FAIL = "VEXRA_INTERSTITIAL_LOAD_FAIL";
  static constexpr const char* VEXRA_INTERSTITIAL_PLAYBACK_ERROR = "VEXRA_INTERSTITIAL_PLAYBACK_ERROR";
  // The native vexra_interstitial_start arrives under this name, not as VEXRA_INTERSTITIAL_START.
  static constexpr const char* VEXRA_INTERSTITIAL_PLAY_START = "VEXRA_INTERSTITIAL_PLAY_START";
  static constexpr const char* VEXRA_INTERSTITIAL_CLICK = "VEXRA_INTERSTITIAL_CLICK";
  static constexpr const char* VEXRA_INTERSTITIAL_CLOSED = "VEXRA_INTERSTITIAL_CLOSED";
  static constexpr const char* VEXRA_BANNERAD_LOAD_SUCCESS = "VEXRA_BANNERAD_LOAD_SUCCESS";
  // The native name is vexra_Banner_fail, without the word load.
  static constexpr const char* VEXRA_BANNERAD_LOAD_FAILED = "VEXRA_BANNERAD_LOAD_FAILED";
  static constexpr const char* VEXRA_BANNERAD_WILL_SHOW = "VEXRA_BANNERAD_WILL_SHOW";
  static constexpr const char* VEXRA_BANNERAD_CLICKED = "VEXRA_BANNERAD_CLICKED";
  static constexpr const char* VEXRA_BANNERAD_CLOSED = "VEXRA_BANNERAD_CLOSED";
  static constexpr const char* VEXRA_NATIVEFEED_LOAD_SUCCESS = "VEXRA_NATIVEFEED_LOAD_SUCCESS";
  static constexpr const char* VEXRA_NATIVEFEED_LOAD_FAILED = "VEXRA_NATIVEFEED_LOAD_FAILED";
  static constexpr const char* VEXRA_NATIVEFEED_WILL_SHOW = "VEXRA_NATIVEFEED_WILL_SHOW";
  static constexpr const char* VEXRA_NATIVEFEED_CLICKED = "VEXRA_NATIVEFEED_CLICKED";
  // The native vexra_NativeFeed_close arrives under this name, where the banner's counterpart is
  // called CLOSED.
  static constexpr const char* VEXRA_NATIVEFEED_DISLIKE = "VEXRA_NATIVEFEED_DISLIKE";

  /// Raised by the tester console only.
  static constexpr const char* ANTIADDICTION_USERINFO_CHANGE = "ANTIADDICTION_USERINFO_CHANGE";

  // Events that this native layer never answers with; their names stay reserved for it.
  static constexpr const char* SUBSCRIPTION_RESULT = "SUBSCRIPTION_RESULT";
  static constexpr const char* RESUME_PURCHASE_SUCCESS = "RESUME_PURCHASE_SUCCESS";
  static constexpr const char* VEXRA_REWARD_EXTRAINFO = "VEXRA_REWARD_EXTRAINFO";
  // Easily confused with VEXRA_INTERSTITIAL_PLAY_START, which is the one that is published when an
  // interstitial starts.
  static constexpr const char* VEXRA_INTERSTITIAL_START = "VEXRA_INTERSTITIAL_START";
  static constexpr const char* VEXRA_INTERSTITIAL_EXTRAINFO = "VEXRA_INTERSTITIAL_EXTRAINFO";
  static constexpr const char* VEXRA_BANNERAD_EXTRAINFO = "VEXRA_BANNERAD_EXTRAINFO";
  static constexpr const char* VEXRA_NATIVEFEED_EXTRAINFO = "VEXRA_NATIVEFEED_EXTRAINFO";
  static constexpr const char* VEXRA_SPLASH_DID_CLOSE = "VEXRA_SPLASH_DID_CLOSE";
  // A different key from ANTIADDICTION_USERINFO_CHANGE; listening to one does not bring the other.
  static constexpr const char* ANTIADDICTION_USERINFO = "ANTIADDICTION_USERINFO";
  static constexpr const char* IsInstallWXCallBack = "IsInstallWXCallBack";
  static constexpr const char* PhoneVersionCallBack = "PhoneVersionCallBack";
  static constexpr const char* SHARE_SUCCESS = "SHARE_SUCCESS";
  static constexpr const char* SHARE_FAIL = "SHARE_FAIL";
  static constexpr const char* NOTIFICATION_LAUNCH = "NOTIFICATION_LAUNCH";
  static constexpr const char* NOTIFICATION_BACKGROUND = "NOTIFICATION_BACKGROUND";
  static constexpr const char* NOTIFICATION_FOREGROUND = "NOTIFICATION_FOREGROUND";
};

}  // namespace tovik
