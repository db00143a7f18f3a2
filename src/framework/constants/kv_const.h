#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// What all subsystems share. Addresses and passwords are `Settings`.
namespace tovik::KvConst {

inline constexpr char Version[] = "1.0.132";
/// The version that every command to the server and every analytics record carries; set once, from `Version`.
inline std::string NowVersion = Version;

// Resources.
inline constexpr char BACKGROUND_MUSIC[] = "music/map1";
inline constexpr char GAMEPLAY_MUSIC[] = "music/gameplay1";
inline constexpr char HallPrefabPos[] = "prefabs/hall_prefabs/";
inline constexpr char GamePrefabPos[] = "prefabs/game_prefabs/";
inline constexpr char TeamPrefabPos[] = "prefabs/hall_prefabs/team/";
inline constexpr char TeamBadgePos[] = "images/ui/team_leader/";
inline constexpr char MedalMatchPath[] = "Skin1/images/ui/medal_match/mc_league_";
inline constexpr char NORMALABSN[] = "default";

/// Seconds between refreshes of a leaderboard.
inline constexpr float UpdateLeaderboardTime = 300;
inline constexpr int AskLivesMaxCount = 10;
inline constexpr int MaxLevel = 450;
/// Coins for the first login with a social account.
inline int FCoins = 100;

// The live and the test address of the game-info page and of the level packages, and the packages' password. They
// are the settings "hello_url", "test_hello_url", "package_url", "test_package_url" and "package_password", so that
// no host or secret is part of the program.
std::string ServerOnLine();
std::string ServerTest();
std::string ServerOnLineLevelData();
std::string ServerTestLevelData();
std::string PackPassword();

/// By rank, 1 to 3.
extern const std::map<int, std::string> RANK_ICON;
/// By prop id: the word key of its name, and the template of its icon.
extern const std::map<int, std::string> PROP_NAME, PROP_RES;
/// By prop id, a strip-shaped icon; nothing uses it.
extern const std::map<int, std::string> STRIP_PROP_RES;
/// By the player's "skin".
extern const std::vector<std::string> Skin;
/// By `DailyCollectType`.
extern const std::map<int, std::string> DailyCollectResName;
/// Windows that count as another placement.
extern const std::map<std::string, std::string> WindowAdMap;
/// In grade order.
extern const std::vector<std::string> MedalMatchName;
/// By `HallTaskType`: the index of its icon.
extern const std::map<std::string, int> TaskToImage;
/// By `HallTaskType`: an English line with the target at "{0}". Only its keys are used: these tasks have a description
/// and show their progress as a count.
extern const std::map<std::string, std::string> TaskToWord;
/// The accepted beginnings of an A/B serial.
extern const std::vector<std::string> UseABVersion;

inline constexpr char NumBlackWord[] = "({0}/{1})";
inline constexpr char NumRedWord[] = "(<color=#FF0000>{0}</color>/{1})";

/// Throws for a rank outside 1 to 3.
std::string GetRankIcon(int rank);
std::string GetTeamBadge(std::string_view badge);

}  // namespace tovik::KvConst
