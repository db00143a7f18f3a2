/*
 * Lists the idle builder's events, whose records are purely positional: the key "#" turns the
 * arguments into param_0, param_1 and so on. The names here only set how many arguments a call
 * takes, so inserting one in the middle renumbers the values after it.
 */
#pragma once

#include "ads/analytics/bi_event.h"

namespace tovik {

/// The analytics events of the idle builder, called through `BIClientLog`.
struct IdleBIEvents {
  // Passing 5, 40 and "ok" records param_0 "5", param_1 "40" and param_2 "ok".
  static constexpr BIEvent<202493001, "levelid percent result", "#"> IDLE_HALL_ENTER{};
  static constexpr BIEvent<202493002, "levelid", "#"> IDLE_LOADING{};
  static constexpr BIEvent<202493003, "state levelid groupid", "#"> IDLE_DOWNLOAD{};
  // The three upgrade rows share one layout, with cost as param_3.
  static constexpr BIEvent<202493010, "isenough lb vb cost la va", "#"> IDLE_UPGRADE_SPEED{};
  static constexpr BIEvent<202493011, "isenough lb vb cost la va", "#"> IDLE_UPGRADE_WORKER{};
  static constexpr BIEvent<202493012, "isenough lb vb cost la va", "#"> IDLE_UPGRADE_BENIFIT{};
  static constexpr BIEvent<202493020, "button", "#"> IDLE_HOME_BTN{};
  static constexpr BIEvent<202493021, "money adValue", "#"> IDLE_LEVELUPCHEST_SHOW{};
  // adValue is param_2 here but param_1 in IDLE_LEVELUPCHEST_SHOW, because time comes before it.
  static constexpr BIEvent<202493022, "money time adValue levelid percent", "#"> IDLE_OFFLINE_SHOW{};
  static constexpr BIEvent<202493023, "money adValue", "#"> IDLE_PASSLEVEL_SHOW{};
  static constexpr BIEvent<202493024, "button state", "#"> IDLE_MAP_BTN{};
  static constexpr BIEvent<202493025, "view levelid", "#"> IDLE_VIEW_SHOW{};
  static constexpr BIEvent<202493026, "view levelid button", "#"> IDLE_VIEW_BTN{};
  static constexpr BIEvent<202493027, "num total after eventname", "#"> IDLE_DIAMOND_CHANGE{};
  static constexpr BIEvent<202493028, "num total after eventname", "#"> IDLE_COIN_CHANGE{};
  static constexpr BIEvent<202493029, "levelid diamond times", "#"> IDLE_SPEEDBUFF_SHOW{};
  static constexpr BIEvent<202493030, "levelid diamond showtimes clicktimes remaintime", "#"> IDLE_SPEEDBUFF_CLICK{};
  static constexpr BIEvent<202493031, "levelid diamond showtimes clicktimes remaintime", "#">
      IDLE_SPEEDBUFF_VIEW_SHOW{};
  static constexpr BIEvent<202493032, "button value result", "#"> IDLE_SPEEDBUFF_VIEW_CLICK{};
  static constexpr BIEvent<202493033, "reason levelid diamond coin", "#"> IDLE_EXCHANGE_BTN{};
  // Fills param_0 to param_7; diamond and coin are param_2 and param_3, as in IDLE_EXCHANGE_BTN.
  static constexpr BIEvent<202493034, "name reason diamond coin gamecoin canexchange btnnum rate", "#">
      IDLE_EXCHANGE_VIEW_SHOW{};
  static constexpr BIEvent<202493035, "name result", "#"> IDLE_EXCHANGE_VIEW_CLICK{};
};

}  // namespace tovik
