#pragma once

#include "framework/constants/name.h"

// Codes that reach the server, the analytics log and the saves: their values, misspellings included, must not change.
namespace tovik::KvConst {

/// The result of binding, switching or leaving an account.
enum class AccountReturnStatus { failed, success, disconnected, nointernet, logoutFailed };

/// The hall's pages in tab order.
enum class PageType { leaderboard, team, main, shop, live };

/// Which reward paid into the piggy bank.
enum class PiggyReward {
  STAR_CHEST,
  LEVEL_CHEST,
  TEAM_MATCH,
  PERSONAL_MATCH,
  TEAM_CHEST,
  Month_chest1,
  Month_chest2,
  Month_chest3,
  DAILY_REWARD,
  DAILY_COLLECT,
  TREARSURE_HUNT
};

/// Which chest paid into the piggy bank.
enum class PiggyRewardFromChest {
  STAR_CHEST,
  LEVEL_CHEST,
  Month_chest1,
  Month_chest2,
  Month_chest3,
  TREARSURE_HUNT,
  TEAM_CHEST,
  DAILY_REWARD
};

/// Where a granted prop came from.
enum class PROP_FROM {
  None,
  STAR_CHEST,
  LEVEL_CHEST,
  DAILY_REWARD,
  PERSONAL_MATCH,
  TEAM_MATCH,
  QUIZ,
  help,
  GM,
  MASTER_MATCH,
  DAILY_COLLECT,
  TREARSURE_HUNT,
  TEAM_CHEST,
  Month_chest1,
  Month_chest2,
  Month_chest3,
  returning_gift_1,
  returning_gift_2,
  returning_gift_3,
  CUSTOMER_SERVICE,
  LUCKYSPIN,
  UPDATE_REWARD,
  AD_DAILY_REWARD
};

/// How a spin for extra moves is paid.
enum class LuckySpinType { none, ad, coin };

/// The same results for the second login provider.
using WTReturnStatus = AccountReturnStatus;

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

/// The resource kinds whose skin folder the A/B strategy chooses.
namespace ABStrategyType {
TOVIK_NAME(FirstLoadingImage0);
TOVIK_NAME(HallBackgroundImage);
TOVIK_NAME(LevelBackgroundImage);
TOVIK_NAME(SolidColorImageGroup);
TOVIK_NAME(HallBackgroundMusic);
TOVIK_NAME(LevelBackgroundMusic);
TOVIK_NAME(LevelDifficultPrompt);
TOVIK_NAME(LevelLoadingImage);
TOVIK_NAME(BombBootsterResource);
TOVIK_NAME(ViewSkin);
}  // namespace ABStrategyType

/// The folder of each of those kinds until a strategy names another.
inline constexpr char kDefaultSkin[] = "Skin1/";

/// The three board boosters have their item bits as ids.
namespace PROP_ID {
inline constexpr int Chest = -1;
inline constexpr int COIN = 1;
inline constexpr int HEART = 2;
inline constexpr int HAMMER = 3;
inline constexpr int GLOVE = 4;
inline constexpr int ANVIL = 5;
inline constexpr int SHUFFLE = 6;
inline constexpr int ROCKET = 4096;
inline constexpr int BOMB = 8192;
inline constexpr int DISCO = 12288;
inline constexpr int HEART_TIME = 7;
inline constexpr int MOVES = 8;
inline constexpr int REDBAG = 9;
inline constexpr int HAMMER_FREE = 10;
inline constexpr int GLOVE_FREE = 11;
inline constexpr int ANVIL_FREE = 12;
inline constexpr int SHUFFLE_FREE = 13;
inline constexpr int ROCKET_FREE = 14;
inline constexpr int BOMB_FREE = 15;
inline constexpr int DISCO_FREE = 16;
inline constexpr int PROP_REDBAG = 17;
inline constexpr int PROP_PROFILE_PHOTO = 18;
inline constexpr int PROP_PHOTO_FRAME = 19;
}  // namespace PROP_ID

/// Why the shop was opened.
namespace TO_SHOP {
inline constexpr int OUTOFMOVE = 1;
inline constexpr int BUY_PROP = 2;
}  // namespace TO_SHOP

/// Keys of the server's activity list and of the player's feature blocks.
namespace ActivityKey {
inline constexpr char personalMatch[] = "personal_star";
inline constexpr char teamMatch[] = "team_star";
inline constexpr char dailyReward[] = "daily_reward";
inline constexpr char crownActivity[] = "crown_reward";
inline constexpr char masterMatch[] = "master";
inline constexpr char quizActivity[] = "quiz";
inline constexpr char dailyCollect[] = "daily_challenge";
inline constexpr char treasureHunt[] = "treasure_hunt";
inline constexpr char teamChest[] = "team_chest";
inline constexpr char monthactivity[] = "month_activity";
inline constexpr char jigsawActivity[] = "jigsaw_activity";
inline constexpr char jigsawWindowActivity[] = "jigsaw_window_activity";
inline constexpr char leagueMatch[] = "league";
inline constexpr char buildActivity[] = "build_activity";
inline constexpr char ticketMatch[] = "ticket";
}  // namespace ActivityKey

/// The star matches and the medal match.
namespace MatchStatus {
inline constexpr int noJoin = 1;
inline constexpr int rank = 2;
inline constexpr int end = 3;
inline constexpr int receive = 4;
}  // namespace MatchStatus

namespace HuntStatus {
inline constexpr int noJoin = -1;
inline constexpr int join = 0;
inline constexpr int end = 1;
inline constexpr int open = 2;
inline constexpr int receive = 3;
}  // namespace HuntStatus

namespace TeamChestStatus {
inline constexpr int noJoin = -1;
inline constexpr int rank = 1;
inline constexpr int open = 4;
}  // namespace TeamChestStatus

namespace MonthActivityStatus {
inline constexpr int locked = 0;
inline constexpr int Unlock = 1;
inline constexpr int hasOpen = 2;
}  // namespace MonthActivityStatus

namespace TicketInfoStatus {
inline constexpr int noJoin = 1;
inline constexpr int rank = 2;
inline constexpr int pass = 3;
inline constexpr int have_match_after = 4;
inline constexpr int no_match_after = 5;
inline constexpr int reward = 6;
inline constexpr int success = 7;
inline constexpr int fail = 8;
}  // namespace TicketInfoStatus

enum class UpdateRewardStatus { None, CanReceive, Received };

namespace HeartData {
/// In milliseconds.
inline constexpr float RecoveryHeartTime = 1800000;
inline constexpr int MaxHelp = 5;
inline constexpr float TopWidget = 58;
/// Follows the "Max_life" of the player's layer.
inline int MaxHeart = 5;
}  // namespace HeartData

/// Server result codes.
namespace EventCode {
inline constexpr char OK[] = "0";
inline constexpr char NoTeam[] = "501009";
inline constexpr char REBIND_FK[] = "35";
}  // namespace EventCode

namespace DailyCollectType {
inline constexpr int none = 0;
inline constexpr int rocket = 1;
inline constexpr int bomb = 2;
inline constexpr int disco = 3;
inline constexpr int rocketBomb = 4;
inline constexpr int bombBomb = 5;
inline constexpr int discoDisco = 6;
inline constexpr int moveCount = 7;
}  // namespace DailyCollectType

/// Advertisement placements.
namespace ADBtnPos {
inline constexpr char SideStartWindow_Past[] = "sideLevelOpen";
inline constexpr char SideAddMovesWindow[] = "sideLevelRetry";
inline constexpr char SideStartWindow_Today[] = "SideStartWindowToday";
TOVIK_NAME(SideLevelLastFive);
TOVIK_NAME(SideLevelFirstMove);
TOVIK_NAME(SideLevelSurpriseBox);
TOVIK_NAME(MainStartWindow);
TOVIK_NAME(MainSuccessWindow);
TOVIK_NAME(MainFailWindow);
TOVIK_NAME(MainAddMovesWindow);
TOVIK_NAME(MainSurpriseBox);
TOVIK_NAME(MainLivesWindow);
TOVIK_NAME(MainDailyGift);
TOVIK_NAME(MainChestDouble);
TOVIK_NAME(MainDailyDouble);
TOVIK_NAME(MainLastFive);
TOVIK_NAME(MainFirstMove);
TOVIK_NAME(MainLittlePlane);
TOVIK_NAME(SideLittlePlane);
TOVIK_NAME(MainSuccesInsert);
TOVIK_NAME(MainFailInsert);
TOVIK_NAME(OpenScreen);
TOVIK_NAME(MainTovikSkill);
TOVIK_NAME(MainBannerStart);
TOVIK_NAME(MainBannerFail);
TOVIK_NAME(MainBannerSuccess);
TOVIK_NAME(SideBannerStart);
TOVIK_NAME(SideBannerFail);
TOVIK_NAME(SideBannerSuccess);
TOVIK_NAME(MainBannerMoves);
TOVIK_NAME(SideBannerMoves);
TOVIK_NAME(RedpaperBannerHW);
}  // namespace ADBtnPos

namespace LayerAdPos {
inline constexpr char DailyAdReward[] = "daily_ad_reward";
}

namespace ADInsert {
TOVIK_NAME(InsertOpenTime);
TOVIK_NAME(successfulWindowOpenLevelTime);
}  // namespace ADInsert

/// Feed advertisement placements.
namespace ADInfo {
TOVIK_NAME(MainSuccessWindowInfo);
TOVIK_NAME(SideLevelSuccessWindowInfo);
inline constexpr char RedBagWindowInfo[] = "RedBagInfo";
}  // namespace ADInfo

namespace ADSwitch {
TOVIK_NAME(MainRewardSwitch);
TOVIK_NAME(MainInsertSwitch);
TOVIK_NAME(MainInfoSwitch);
TOVIK_NAME(MasterRewardSwitch);
TOVIK_NAME(MasterInsertSwitch);
TOVIK_NAME(MasterInfoSwitch);
TOVIK_NAME(SideRewardSwitch);
TOVIK_NAME(SideInsertSwitch);
TOVIK_NAME(SideInfoSwitch);
TOVIK_NAME(OpenScreenSwitch);
TOVIK_NAME(SideBannerSwitch);
TOVIK_NAME(MainBannerSwitch);
}  // namespace ADSwitch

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

namespace HallTaskType {
TOVIK_NAME(OpenStartChest);
TOVIK_NAME(OpenLevelChest);
TOVIK_NAME(OpenStLvChest);
TOVIK_NAME(PassLevelNormal);
TOVIK_NAME(PassLevelByThreeStar);
TOVIK_NAME(PassLevelByFirst);
TOVIK_NAME(CollectStar);
inline constexpr char UseProps[] = "UseProp";
inline constexpr char UseCoins[] = "UseCoin";
inline constexpr char SendHearts[] = "SendHeart";
TOVIK_NAME(WatchAdByReward);
TOVIK_NAME(WatchAdByInsert);
TOVIK_NAME(WatchAdByReIn);
TOVIK_NAME(EnterGame);
}  // namespace HallTaskType

namespace LiveWindowFrom {
TOVIK_NAME(TeamView);
TOVIK_NAME(AddLiveWindow);
}  // namespace LiveWindowFrom

namespace TopTipWindowType {
inline constexpr char TaskFinish[] = "taskFinish";
inline constexpr char MedalMatchEnterGame[] = "medalMatchEnterGame";
inline constexpr char MedalMatchWin[] = "medalMatchWin";
}  // namespace TopTipWindowType

}  // namespace tovik::KvConst
