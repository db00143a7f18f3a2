/*
 * Lists the hall's analytics events as constant function objects, so that a call looks like a
 * function call and ends in one record. A row's first text fixes what callers pass and in which
 * order; the second, where there is one, fixes the record's keys and may reorder, rename, add or
 * drop them. Only the number of arguments is checked, so reordering the first text shifts the
 * values of existing callers without a compile error. The rows hold no state.
 */
#pragma once

#include "ads/analytics/bi_event.h"

namespace tovik {

/// The analytics events of the hall and its features, called through `BIClientLog`.
struct HallBIEvents {
  // The level-start window and the bars.
  static constexpr BIEvent<202491001> HALL_LEVEL_BTN_CLICK{};
  // A row without texts takes no arguments, and its record holds the shared keys alone.
  static constexpr BIEvent<202491002> HALL_START_WINDOW_SHOW{};
  static constexpr BIEvent<202491003> HALL_START_WINDOW_CLOSE{};
  // The two maps are passed first but written last. The coins are not passed: they are read during
  // the call, so a caller that also changes the balance decides by its order of calls which amount
  // is recorded.
  static constexpr BIEvent<202491004, "boostersCarried* boostersOwned* from crownLevel from_name level_version",
                           "from crownLevel coin=@coins from_name level_version boostersCarried* boostersOwned*">
      HALL_START_WINDOW_PLAY{};
  static constexpr BIEvent<202491008, "heart coin"> HALL_ADD_HEART_BTN_CLICK{};
  // The map {{1, 3}, {4, 0}} gives boostersOwned1 as "3" and boostersOwned4 as "0", while an empty
  // map adds no key. Here the caller passes the coins itself.
  static constexpr BIEvent<202491009, "coin boostersOwned*"> HALL_ADD_COIN_BTN_CLICK{};
  // type is read from the play state and becomes "shop" or "no_shop"; an unset shop type also
  // gives "no_shop".
  static constexpr BIEvent<202491010, "coin boostersOwned*", "coin type=@shopType boostersOwned*">
      HALL_SHOP_BTN_CLICK{};
  static constexpr BIEvent<202491011> HALL_HOME_TAB_CLICK{};
  static constexpr BIEvent<202491012, "lives"> HALL_TEAM_TAB_CLICK{};
  static constexpr BIEvent<202491014> HALL_SETTINGS_TAB_CLICK{};
  static constexpr BIEvent<202491015> HALL_RANKING_TAB_CLICK{};
  static constexpr BIEvent<202491055, "btnName"> HALL_BTN_CLICK{};
  // A bool is recorded as "True" or "False" but an integer as its digits, so the type that a
  // caller passes shows in the record.
  static constexpr BIEvent<202491080, "isGuide isClick propId"> CLICK_START_WINDOW_BOOSTER{};
  static constexpr BIEvent<202491081, "propId"> AUTO_START_WINDOW_BOOSTER{};
  static constexpr BIEvent<202491090, "type heart"> HALL_REFILL_CLICK{};
  static constexpr BIEvent<202491091> START_WINDOW_BOOSTER_GUIDE_SHOW{};
  static constexpr BIEvent<202491092> AUTO_START_WINDOW_SHOW{};
  static constexpr BIEvent<202491093> CLICK_START_WINDOW_CLOSE_BTN{};

  // Chests, prizes and guides.
  static constexpr BIEvent<202491020, "window_name"> BOX_CHEST_OPEN{};
  // Has the same number as BOX_CHEST_OPEN, so only the extra key tells the records apart. Its name
  // comes from the caller: passing "star" and 5 after the window name adds star as "5".
  static constexpr BIEvent<202491020, "window_name key value", "window_name [key]=value"> BOX_CHEST_OPEN_STARORLEVEL{};
  // A reward of {{1, 50}} with a goal of 20 gives reward1 as "50" and starchest_goal as "20".
  static constexpr BIEvent<202491021, "reward* starchest_goal"> HALL_STAR_CHEST_GET_REWARD{};
  static constexpr BIEvent<202491022, "window_name button_type"> BOX_CHEST_BUTTON_CLICK{};
  // type serves as both key and value, so passing "star" records star as "star". The number is
  // shared with BOX_CHEST_BUTTON_CLICK.
  static constexpr BIEvent<202491022, "window_name type open_goal", "window_name [type]=type open_goal">
      BOX_CHEST_BUTTON_CLICK_STARORLEVEL{};
  static constexpr BIEvent<202491023, "reward* levelchest_goal"> HALL_MILESTONE_CHEST_GET_REWARD{};
  // Holds one prop for each record, unlike the rows with "reward*", so several props take several
  // calls.
  static constexpr BIEvent<202491025, "propId propCount"> HALL_STAR_TOURNAMENT_GET_REWARD{};
  static constexpr BIEvent<202491027, "levelDescription"> BI_HALL_GUIDE_SHOW{};
  static constexpr BIEvent<202491028, "levelDescription"> BI_HALL_GUIDE_CLOSE{};
  static constexpr BIEvent<202491034, "propId propCount days"> HALL_DAYLIBONUS_GET_REWARD{};
  static constexpr BIEvent<202491035, "propId propCount"> HALL_TEAMTOURNAMENT_GET_REWARD{};
  static constexpr BIEvent<202491036, "levelDescription"> BI_OUTOFLEVEL_GUIDE_SHOW{};
  static constexpr BIEvent<202491037, "levelDescription"> BI_OUTOFLEVEL_GUIDE_CLOSE{};
  static constexpr BIEvent<202491100, "window_name"> HALL_WINDOW_SHOW{};

  // The shop, sales and the update window.
  static constexpr BIEvent<202491029, "coin boostersOwned*"> HALL_SHOP_CLOSE{};
  static constexpr BIEvent<202491030, "coin boostersOwned*"> HALL_SHOP_MORE_ITEM_BTN_CLICK{};
  static constexpr BIEvent<202491031, "itemIdx coin boostersOwned*"> HALL_SHOP_ITEM_BTN_CLICK{};
  // heart is passed before coin, whereas HALL_SHOP_CLOSE starts with coin. Swapped numbers would
  // compile and end up under each other's keys.
  static constexpr BIEvent<202491032, "heart coin boostersOwned*", "coin heart boostersOwned*"> HALL_SHOP_OPEN{};
  static constexpr BIEvent<202491033, "heart coin boostersOwned*", "coin heart boostersOwned*"> HALL_SHOP_SHOW{};
  static constexpr BIEvent<202491079, "productId"> HALL_SALE_ACTIVITY_SHOW{};
  static constexpr BIEvent<202491094, "priceType"> GetShopInfoList{};
  static constexpr BIEvent<202491095, "productId buyTime"> PIGGYBANK_BUY_BTN{};
  static constexpr BIEvent<202491096, "result request_sn"> HALL_UPDATEWINDOW_REQUEST{};
  static constexpr BIEvent<202491097, "btnName url"> HALL_UPDATEWINDOW_CLICK{};
  // The caller has to pass url although the keys leave it out of the record;
  // HALL_UPDATEWINDOW_CLICK does record it.
  static constexpr BIEvent<202491098, "state is_force url", "state is_force"> HALL_UPDATEWINDOW_SHOW{};
  static constexpr BIEvent<202491099, "window type"> READY_SHOW_SHOP{};

  // Lives, support and the economy.
  static constexpr BIEvent<202491038> SUPPORT_BTN_CLICK{};
  static constexpr BIEvent<202491039> BI_SEND_MSG_TO_GM_BTN_CLICK{};
  static constexpr BIEvent<202491040, "nowslice startslice changeLevel levelCount"> HALL_USER_LAYER_INFO{};
  static constexpr BIEvent<202491048> ASK_LIVES{};
  static constexpr BIEvent<202491049, "heart_type from_name"> GET_LIVES{};
  static constexpr BIEvent<202491057, "lives_count add_lives_count add_lives"> ADD_LIVES{};
  static constexpr BIEvent<202491058, "unlimit_time"> ADD_UNLIMITLIVES{};
  static constexpr BIEvent<202491063, "team_id help_name"> SEND_LIVES{};
  static constexpr BIEvent<202491102, "level_version"> DOWN_LEVEL_SUCCESS{};
  // The first two arguments change places: a call with "coin", "shop" and -100 records window_name
  // "shop", economy_type "coin" and count "-100".
  static constexpr BIEvent<202491103, "economy_type window_name count", "window_name economy_type count">
      LIVE_COIN_DETAIL{};

  // Daily challenge, treasure hunt and team chest.
  static constexpr BIEvent<202491041, "propID propCount dailyCollect_sn", "dailyCollect_sn propID propCount">
      BI_HALL_DAILYCHALLENGE_JOIN{};
  static constexpr BIEvent<202491042, "propID propCount dailyCollect_sn", "dailyCollect_sn propID propCount">
      BI_HALL_DAILYCHALLENGE_SUCCESS{};
  // Passing 1, 20, 12 and 7 records dailyCollect_sn "7", propID "1", propCount "20" and
  // hasCollectCount "12".
  static constexpr BIEvent<202491043, "propID propCount hasCollectCount dailyCollect_sn",
                           "dailyCollect_sn propID propCount hasCollectCount">
      BI_HALL_DAILYCHALLENGE_FAIL{};
  static constexpr BIEvent<202491044, "propID propCount rewardCount dailyCollect_sn",
                           "dailyCollect_sn propID propCount rewardCount">
      BI_HALL_DAILYCHALLENGE_GET_REWARD{};
  static constexpr BIEvent<202491050, "propID propCount dailyCollect_sn", "dailyCollect_sn propID propCount">
      BI_HALL_DAILYCHALLENGE_BTN_CLICK{};
  static constexpr BIEvent<202491045, "huntSn propCount"> BI_HALL_TREASUREHUNT_DETAIL{};
  static constexpr BIEvent<202491046, "huntSn propCount time"> BI_HALL_TREASUREHUNT_SUCCESS{};
  // Passing 3, 20 and {{1, 50}, {2, 1}} records huntSn "3", propCount "20", reward1 "50" and
  // reward2 "1".
  static constexpr BIEvent<202491047, "huntSn propCount reward*"> BI_HALL_TREASUREHUNT_GET_REWARD{};
  static constexpr BIEvent<202491051, "huntSn propCount"> BI_HALL_TREASUREHUNT_BTN_CLICK{};
  static constexpr BIEvent<202491056, "huntSn propCount"> HALL_TREASUREHUNT_SHOW{};
  static constexpr BIEvent<202491052, "teamNameAndID propCount"> BI_HALL_TEAMCHEST_ICON_APPEAR{};
  static constexpr BIEvent<202491053, "teamNameAndID propCount"> BI_HALL_TEAMCHEST_BTN_CLICK{};
  static constexpr BIEvent<202491054, "teamNameAndID reward*"> BI_HALL_TEAMCHEST_GET_REWARD{};

  // Teams, gifts and rating.
  static constexpr BIEvent<202491060, "teamNameAndID"> HALL_TEAM_INVITE_JOIN{};
  static constexpr BIEvent<202491061, "teamNameAndID"> HALL_TEAM_INVITE_REFUSE{};
  static constexpr BIEvent<202491062, "teamNameAndID"> HALL_TEAM_INVITE_SUCCESS{};
  static constexpr BIEvent<202491064, "giftId giftSn"> HALL_RETURN_GIFT_SHOW{};
  static constexpr BIEvent<202491065, "giftId giftSn"> HALL_RETURN_GIFT_GET{};
  static constexpr BIEvent<202491068, "giftId"> HALL_CS_GIFT_SHOW{};
  static constexpr BIEvent<202491069, "giftId"> HALL_CS_GIFT_GET{};
  static constexpr BIEvent<202491076, "form"> HALL_RATE_CLICK{};
  static constexpr BIEvent<202491077> HALL_RATE_WINDOW_SHOW{};
  static constexpr BIEvent<202491078> HALL_RATE_COMPLAIN_CLICK{};
  static constexpr BIEvent<202491082, "state"> HALL_CLICK_PAGELIVE_JOIN_BTN{};
  static constexpr BIEvent<202491083, "teamNameAndID"> HALL_CLICK_PAGETEAM_JOIN_BTN{};
  static constexpr BIEvent<202491084, "teamNameAndID"> HALL_CLICK_TEAMINFO_JOIN_BTN{};
  static constexpr BIEvent<202491085, "state teamNameAndID"> TEAMINFO_JOIN_SUCCESS{};
  static constexpr BIEvent<202491086, "state teamNameAndID"> TEAM_INVITE_GUIDE_SHOW{};
  static constexpr BIEvent<202491087, "teamNameAndID"> TEAM_INVITE_GUIDE_REFUSE_BTN{};
  static constexpr BIEvent<202491088, "teamNameAndID"> TEAM_INVITE_GUIDE_JOIN_BTN{};
  static constexpr BIEvent<202491089, "teamNameAndID"> TEAM_INVITE_GUIDE_JOIN_SUCCESS{};
  static constexpr BIEvent<202491101, "heart_count coin_count team_name"> HALL_TEAM_CREATE_SUCCESS{};

  // The 30-day activity.
  static constexpr BIEvent<202491066, "level day month_Sn"> MONTH_ACTIVITY_START{};
  static constexpr BIEvent<202491067, "GuideName month_Sn"> MONTH_ACTIVITY_GUIDE_SHOW{};
  static constexpr BIEvent<202491070, "unlockDay"> MONTH_ACTIVITY_UNLOCK_LEVEL{};
  static constexpr BIEvent<202491071, "ClickBtn"> MONTH_ACTIVITY_GAME_START_WINDOW{};
  static constexpr BIEvent<202491072, "Chest keyCount today"> MONTH_ACTIVITY_CHEST_OPEN{};
  static constexpr BIEvent<202491073, "Chest keyCount today month_Sn"> MONTH_ACTIVITY_CHEST_REWARD{};
  // Keys are recorded exactly as spelled, so this row's monthSn is another key than the month_Sn
  // of MONTH_ACTIVITY_CHEST_REWARD.
  static constexpr BIEvent<202491074, "keyCount monthSn"> MONTH_ACTIVITY_FINISH{};
  static constexpr BIEvent<202491075, "Chest status keyCount day"> MONTH_ACTIVITY_CHEST_CLICK{};
};

}  // namespace tovik
