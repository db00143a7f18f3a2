/*
 * Declares the events that concern the app around the levels, from start-up and login through
 * purchases and advertisements to red envelopes. The constants have the same form as the level
 * events: an id, the names of the values passed, and an optional layout that differs from the
 * call. Where no layout is given, the one list serves for both. The ids share a different leading
 * part from those of the level events, so the two sets don't collide.
 */
#pragma once

#include "ads/analytics/bi_event.h"

namespace tovik {

/// The analytics events of the shell, purchases, advertisements and red envelopes, called through `BIClientLog`.
struct ShellBIEvents {
  // Start-up, login, purchases and props.
  static constexpr BIEvent<202490001> GAME_LOGIN_SCENE_ENTER{};
  // The values marked with a question mark stand last, so a plain success can be reported without
  // them.
  static constexpr BIEvent<202490003, "success statusCode? error?"> GAME_HELLO{};
  static constexpr BIEvent<202490004> GAME_START_LOAD_HALL{};
  static constexpr BIEvent<202490005> GAME_ENTER_HALL{};
  // The field position is bound to @inLevel and not to a named argument, so the caller doesn't
  // work it out.
  static constexpr BIEvent<202490006, "", "position=@inLevel"> GAME_APPLICATION_QUIT{};
  static constexpr BIEvent<202490007> GAME_APPLICATION_PAUSE{};
  static constexpr BIEvent<202490008> GAME_APPLICATION_RESUME{};
  static constexpr BIEvent<202490009, "crownLevel from_name level_version"> GAME_ENTER_LEVEL{};
  static constexpr BIEvent<202490011> GAME_SHELL_INIT{};
  static constexpr BIEvent<202490012> GAME_START_LOGIN{};
  static constexpr BIEvent<202490013> GAME_LOGIN_SUCCESS{};
  static constexpr BIEvent<202490014, "status prodId money chrage_n"> GAME_CHARGE_CALLBACK{};
  static constexpr BIEvent<202490015> GAME_LOGIN_FAILURE{};
  static constexpr BIEvent<202490016, "isNewUser country"> GAME_BIND_USER{};
  // The last two values change places: finalCount is passed before from but laid out after it.
  static constexpr BIEvent<202490018, "propId count finalCount from", "propId count from finalCount">
      GAME_PROERTY_CHANGE{};

  // Advertisements.
  static constexpr BIEvent<202490019, "playWindowName * count?", "playWindowName count? *"> PLAY_AD_SUCCESS{};
  static constexpr BIEvent<202490020, "playWindowName count?"> PLAY_AD_FAIL{};
  static constexpr BIEvent<202490021> LOAD_REWARD_AD_SUCCESS{};
  static constexpr BIEvent<202490022> LOAD_REWARD_AD_FAIL{};
  // Success also takes from_name and level_version, while the failure event stops at position, so
  // the two calls aren't interchangeable.
  static constexpr BIEvent<202490023, "WindowName position from_name level_version"> PLAY_REWARD_AD_SUCCESS{};
  static constexpr BIEvent<202490024, "WindowName position"> PLAY_REWARD_AD_FAIL{};
  static constexpr BIEvent<202490025, "WindowName"> REWARD_AD_CLICK{};
  static constexpr BIEvent<202490026, "WindowName"> REWARD_AD_CLOSE{};
  static constexpr BIEvent<202490027, "WindowName count?"> REWARD_AD_BUTTON_SHOW{};
  // The value time sits between the window and the optional count, so the arguments of the show
  // event don't fit here once a count is given.
  static constexpr BIEvent<202490028, "WindowName time count?"> REWARD_AD_BUTTON_CLICK{};
  static constexpr BIEvent<202490029, "WindowName count?"> REWARD_WINDOW_SHOW{};
  static constexpr BIEvent<202490030, "WindowName ButtonName count?"> REWARD_NOAD_BUTTON_CLICK{};
  static constexpr BIEvent<202490048, "playWindowName"> PLAY_INSERT_CLOSE{};
  static constexpr BIEvent<202490049, "ad_slotId ad_provider ad_load_type"> Load_AD_Info{};
  static constexpr BIEvent<202490050, "playInfoWindowName"> PLAY_InfoAD_SUCCESS{};
  static constexpr BIEvent<202490051, "playInfoWindowName"> PLAY_InfoAD_Fail{};
  static constexpr BIEvent<202490054> PLAY_INSERT_LOAD_FAIL{};
  // A call passes error and detail; ad_sn is bound to @adSerial and laid out between them.
  static constexpr BIEvent<202490055, "error detail", "error ad_sn=@adSerial detail"> PLAY_INSERT_PLAY_FAIL{};
  static constexpr BIEvent<202490056, "playWindowName"> GOTO_PLAY_INSERT{};
  static constexpr BIEvent<202490057> LOAD_BANNER_AD_SUCCESS{};
  static constexpr BIEvent<202490058> LOAD_BANNER_AD_FAIL{};
  static constexpr BIEvent<202490059, "window_name"> SHOW_BANNER_AD{};
  static constexpr BIEvent<202490060, "window_name"> HIDE_BANNER_AD{};
  static constexpr BIEvent<202490061, "window_name"> CLICK_BANNER_AD{};
  static constexpr BIEvent<202490063> LOAD_NATIVEFEED_AD_SUCCESS{};
  static constexpr BIEvent<202490064> LOAD_NATIVEFEED_AD_FAIL{};
  static constexpr BIEvent<202490065> SHOW_NATIVEFEED_AD{};
  static constexpr BIEvent<202490066> HIDE_NATIVEFEED_AD{};
  // Here the serial is an argument instead of a bound value. AdsConfigModel passes the new serial
  // before storing it, when its own AD_SN still gives the old one.
  static constexpr BIEvent<202490067, "ad_sn"> GAME_AD_LAYER_CHANGE{};
  // The layout is a lone sign, so neither window nor count appears there by name.
  static constexpr BIEvent<202490073, "window count?", "#"> PLAY_REWARD_RECEIVED{};

  // Red envelopes.
  static constexpr BIEvent<202490033, "position state"> REDBAG_CLICK_BTN{};
  static constexpr BIEvent<202490039> GAME_REDPAPER_CLICK_RECORD_BTN{};
  // Success and failure take the same two amounts in the same order, so a caller can choose the
  // event by the result alone.
  static constexpr BIEvent<202490044, "amountWithdraw amountTotal"> GAME_REDPAPER_WITHDRAW_SUCCESS{};
  static constexpr BIEvent<202490045, "amountWithdraw amountTotal"> GAME_REDPAPER_WITHDRAW_FAIL{};
  // Thirteen values go by position. Take care with count_level, the sixth, and levelCount, the
  // ninth, which are separate values with similar names.
  static constexpr BIEvent<
      202490046,
      "is_open force_popup is_withdraw_open is_withdraw_type count_day count_level redbag_receive_limit_day "
      "redbag_open_limit_day levelCount money amountWithdraw isNewUser request_sn">
      REDBAG_GET_INFO{};
  static constexpr BIEvent<202490052, "amount_total amount_thistime from"> HW_REDPAPER_OPEN_WINDOW_DATA_BACK{};
  static constexpr BIEvent<202490053, "window_name btn_name amount_total"> HW_REDPAPER_CLICK_BTN{};
};

}  // namespace tovik
