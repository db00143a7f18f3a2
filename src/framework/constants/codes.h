#pragma once

#include "framework/constants/name.h"

// Codes that reach the server, the analytics log and the saves: their values, misspellings included, must not change.
namespace tovik::KvConst {

/// The result of binding, switching or leaving an account.
enum class AccountReturnStatus { failed, success, disconnected, nointernet, logoutFailed };

/// The hall's pages in tab order.
enum class PageType { leaderboard, team, main, shop, live };

/// The same results for the second login provider.
enum class WTReturnStatus { failed, success, disconnected, nointernet, logoutFailed };

namespace PlatformType {
inline constexpr char FACEBOOK[] = "facebook";
}

/// Store keys of the update window.
namespace UpdateWindowKey {
TOVIK_NAME(UpdateWindowLastShowTime);
TOVIK_NAME(UpdateWindowIsForce);
TOVIK_NAME(UpdateWindowUrl);
}  // namespace UpdateWindowKey

namespace DiffStatusEffect {
inline constexpr int none = 0;
inline constexpr int close = 1;
inline constexpr int open = 2;
}  // namespace DiffStatusEffect

/// Operating-log ids; those that end in an underscore take a number.
namespace BIOperatingRoot {
inline constexpr char LEVEL_ROOT[] = "PASS_LEVEL_";
inline constexpr char USE_ITEM_ROOT[] = "USE_ITEM_";
inline constexpr char ADD_STEP_COIN[] = "ADD_STEP_COIN_";
inline constexpr char ADD_STEP_ADS[] = "ADD_STEP_ADS_";
inline constexpr char OPEN_SHOP[] = "OPEN_SHOP_";
inline constexpr char CHARGE_CANCEL[] = "CHARGE_CANCEL_";
TOVIK_NAME(JOIN_TEAM);
inline constexpr char LEVEL_AD_RNOUGH[] = "AD_7_LEVEL_35";
}  // namespace BIOperatingRoot

enum class UpdateRewardStatus { None, CanReceive, Received };

namespace HeartData {
/// In milliseconds.
inline constexpr float RecoveryHeartTime = 1800000;
inline constexpr int MaxHelp = 5;
inline constexpr float TopWidget = 58;
/// Follows the "Max_life" of the player's layer.
inline int MaxHeart = 5;
}  // namespace HeartData

/// Nothing reads it.
namespace ChessGoal {
inline constexpr char chestGoal[] = "open_chest_goal";
}

/// Server result codes.
namespace EventCode {
inline constexpr char OK[] = "0";
inline constexpr char NoTeam[] = "501009";
inline constexpr char REBIND_FK[] = "35";
}  // namespace EventCode

/// Groups of the "profile_rule" feed.
namespace ProfileRuleKeys {
inline constexpr char OutOfMoves[] = "outofmoves";
inline constexpr char ADTimesConfig[] = "ad_config";
inline constexpr char UpdateWindow[] = "update";
TOVIK_NAME(Life_reduce);
TOVIK_NAME(Life_renew_time);
TOVIK_NAME(Ad_add_moves);
TOVIK_NAME(Team_max_life);
TOVIK_NAME(Max_life);
inline constexpr char Ios_Rate[] = "ios_rate";
TOVIK_NAME(Activity_Level);
TOVIK_NAME(Redpaper_config);
TOVIK_NAME(Chest_config);
TOVIK_NAME(Shop_Retime);
inline constexpr char OutOfLives[] = "outoflives";
inline constexpr char Outofmoves_luckyspin[] = "outofmoves_luckyspin";
inline constexpr char AdsLogSwitch[] = "event_track";
inline constexpr char AdsSlotIds[] = "ad_slotid";
inline constexpr char MedalMatch[] = "medal_match";
inline constexpr char PiggyBank[] = "piggy_bank";
inline constexpr char Package[] = "package";
inline constexpr char NewPackage[] = "new_package";
inline constexpr char ProductOrder[] = "product_order";
TOVIK_NAME(StartPopAutoShowLevel);
inline constexpr char TicketMatchConfig[] = "ticket_match_config";
inline constexpr char OutOfMove_timer[] = "OutOfMoveTimer";
inline constexpr char InsertADConfig[] = "insertADConfig";
inline constexpr char DailyAdReward[] = "daily_ad_reward";
inline constexpr char OpenChestConfig[] = "open_chest_config";
TOVIK_NAME(starchest_goal);
TOVIK_NAME(levelchest_goal);
}  // namespace ProfileRuleKeys

namespace RedPaperWithdrawType {
inline constexpr char Newbie[] = "newbie";
inline constexpr char Login[] = "login";
inline constexpr char Queue[] = "queue";
inline constexpr char Vip[] = "vip";
inline constexpr char OnlyLogin[] = "only_login";
inline constexpr char OnlyLevel[] = "only_level";
}  // namespace RedPaperWithdrawType

namespace PersonHeadFrom {
inline constexpr char Puzzle[] = "puzzle";
}

namespace PhotoType {
inline constexpr char SummerBeach[] = "Summer Beach";
}

/// The player's analytics counters.
namespace OtherCountType {
inline constexpr char GameProp[] = "gameProp";
inline constexpr char BugMoveByCoin[] = "bugMoveByCoin";
inline constexpr char BugMoveByAd[] = "bugMoveByAd";
inline constexpr char ShopBuyCancel[] = "shopBuyCancel";
inline constexpr char ShopBrowse[] = "shopBrowse";
}  // namespace OtherCountType

namespace LiveWindowFrom {
TOVIK_NAME(TeamView);
TOVIK_NAME(AddLiveWindow);
}  // namespace LiveWindowFrom

}  // namespace tovik::KvConst
