#pragma once

#include "framework/constants/name.h"

// The activities, tournaments and hall tasks.
// They reach the server, the analytics log and the saves: their values, misspellings included, must not change.
namespace tovik::KvConst {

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

namespace TopTipWindowType {
inline constexpr char TaskFinish[] = "taskFinish";
inline constexpr char MedalMatchEnterGame[] = "medalMatchEnterGame";
inline constexpr char MedalMatchWin[] = "medalMatchWin";
}  // namespace TopTipWindowType

}  // namespace tovik::KvConst
