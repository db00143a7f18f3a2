/*
 * Holds the shared lookup tables, the getters for addresses and the password, and two helpers that
 * build image paths. The tables are filled during static initialization, so a static initializer
 * in another source file can't count on finding them ready. The getters ask `Settings` on each
 * call and keep nothing here. The path helpers put the result of `GetSkinLocation` in front of a
 * relative path.
 */
#include "framework/constants/kv_const.h"

#include "engine/storage/settings.h"
#include "framework/facade/unity_facade.h"

namespace tovik::KvConst {

const std::map<int, std::string> RANK_ICON = {
    {1, "images/ui/team_leader/number1"}, {2, "images/ui/team_leader/number2"}, {3, "images/ui/team_leader/number3"}};

// Ids -1, 7, 18 and 19 have an icon in `PROP_RES` but no name here, so a lookup by such an id must
// allow for a miss.
const std::map<int, std::string> PROP_NAME = {
    {1, "Coin"},         {2, "Life"},        {3, "Hammer"},      {4, "Shovel"},        {5, "Anvil"},
    {6, "Shuffle"},      {4096, "Rocket"},   {8192, "Bomb"},     {12288, "Disco"},     {8, "Move"},
    {10, "Hammer_free"}, {11, "Glove_free"}, {12, "Anvil_free"}, {13, "Shuffle_free"}, {14, "Rocket_free"},
    {15, "Bomb_free"},   {16, "Disco_free"}, {17, "Prop_Redbag"}};

// The map sorts by id whatever the order written here: iteration starts at -1 and ends at 12288.
const std::map<int, std::string> PROP_RES = {
    {-1, "prefabs/hall_prefabs/prop/propChest"},      {1, "prefabs/hall_prefabs/prop/propCoin"},
    {2, "prefabs/hall_prefabs/prop/propHeart"},       {3, "prefabs/hall_prefabs/prop/propHammer"},
    {4, "prefabs/hall_prefabs/prop/propGlove"},       {5, "prefabs/hall_prefabs/prop/propAnvil"},
    {6, "prefabs/hall_prefabs/prop/propShuffle"},     {4096, "prefabs/hall_prefabs/prop/propRocket"},
    {8192, "prefabs/hall_prefabs/prop/propBomb"},     {12288, "prefabs/hall_prefabs/prop/propDisco"},
    {7, "prefabs/hall_prefabs/prop/propHeartTime"},   {8, "prefabs/hall_prefabs/prop/propMoves"},
    {10, "prefabs/hall_prefabs/prop/propHammerFree"}, {11, "prefabs/hall_prefabs/prop/propGloveFree"},
    {12, "prefabs/hall_prefabs/prop/propAnvilFree"},  {13, "prefabs/hall_prefabs/prop/propShuffleFree"},
    {14, "prefabs/hall_prefabs/prop/propRocketFree"}, {15, "prefabs/hall_prefabs/prop/propBombFree"},
    {16, "prefabs/hall_prefabs/prop/propDiscoFree"},  {17, "prefabs/hall_prefabs/prop/propRedbag"},
    {19, "prefabs/hall_prefabs/prop/propPhotoFrame"}, {18, "prefabs/hall_prefabs/prop/propProfilePhoto"}};

const std::map<int, std::string> STRIP_PROP_RES = {{1, "prefabs/hall_prefabs/prop/stripPropCoin"},
                                                   {3, "prefabs/hall_prefabs/prop/stripPropHammer"}};

// Each entry ends in a slash, so a relative path can follow directly. The index matches the digit:
// `Skin[2]` is "Skin2/".
const std::vector<std::string> Skin = {"Skin0/", "Skin1/", "Skin2/", "Skin3/", "Skin4/", "Skin5/", "Skin6/"};

// `DailyCollectType::none`, 0, has no entry, so `at(0)` would throw.
const std::map<int, std::string> DailyCollectResName = {{1, "DC_rocket"},     {2, "DC_bomb"},     {3, "DC_disco"},
                                                        {4, "DC_rocketbomb"}, {5, "DC_bombbomb"}, {6, "DC_discodisco"},
                                                        {7, "DC_moves"}};

// The keys are written with "Hw" and the value with "HW"; lookups are case-sensitive.
const std::map<std::string, std::string> WindowAdMap = {{"RedpaperBannerHw_auto", "RedpaperBannerHW"},
                                                        {"RedpaperBannerHw_click", "RedpaperBannerHW"}};

// The position is the grade, from 0 for "wooden" to 5 for "master", so an insertion in the middle
// would shift the grades after it.
const std::vector<std::string> MedalMatchName = {"wooden", "bronze", "silver", "gold", "diamond", "master"};

// Keys are the values of `HallTaskType`, not its identifiers: `UseProps` is found under "UseProp".
// `TaskToWord` has the same keys, so a new task needs an entry in both.
const std::map<std::string, int> TaskToImage = {
    {"OpenStartChest", 5},   {"OpenLevelChest", 5},  {"OpenStLvChest", 5},
    {"PassLevelNormal", 1},  {"CollectStar", 1},     {"PassLevelByThreeStar", 1},
    {"PassLevelByFirst", 1}, {"UseProp", 2},         {"UseCoin", 3},
    {"SendHeart", 0},        {"WatchAdByReward", 4}, {"WatchAdByInsert", 4},
    {"WatchAdByReIn", 4},    {"EnterGame", 1}};

const std::map<std::string, std::string> TaskToWord = {{"OpenStartChest", "Open {0} starChest"},
                                                       {"OpenLevelChest", "Open {0} levelChest"},
                                                       {"OpenStLvChest", "Open {0} chests"},
                                                       {"PassLevelNormal", "Pass {0} levels"},
                                                       {"CollectStar", "Collect {0} stars"},
                                                       {"PassLevelByThreeStar", "Pass {0} levels with three stars"},
                                                       {"PassLevelByFirst", "Pass {0} levels at the first try"},
                                                       {"UseProp", "Use {0} props"},
                                                       {"UseCoin", "Use {0} coins"},
                                                       {"SendHeart", "Send {0} hearts"},
                                                       {"WatchAdByReward", "Watch {0} ads"},
                                                       {"WatchAdByInsert", "Watch {0} ads"},
                                                       {"WatchAdByReIn", "Watch {0} ads"},
                                                       {"EnterGame", "Play {0} levels"}};

// The lambda is called on the spot, which lets a loop fill a vector that is const afterwards.
const std::vector<std::string> UseABVersion = [] {
  std::vector<std::string> versions = {"11"};
  // Both ends are included, giving "13" to "100". With "11" in front that makes 89 entries; "12"
  // is not among them.
  for (int version = 13; version <= 100; ++version) versions.push_back(std::to_string(version));
  return versions;
}();

std::string ServerOnLine() { return Settings::Get("hello_url"); }
std::string ServerTest() { return Settings::Get("test_hello_url"); }
std::string ServerOnLineLevelData() { return Settings::Get("package_url"); }
std::string ServerTestLevelData() { return Settings::Get("test_package_url"); }
std::string PackPassword() { return Settings::Get("package_password"); }

// Rank 2 gives the skin location followed by "images/ui/team_leader/number2". No separator is
// added, so the location must end with its own slash. `at` throws `std::out_of_range` for an
// unknown rank, and a const map has no `operator[]`.
std::string GetRankIcon(int rank) { return GetSkinLocation() + RANK_ICON.at(rank); }

// `append` changes the string it is called on, so this relies on `GetSkinLocation` handing out a
// string of its own for each call. The badge is added as it comes: an empty one leaves just the
// folder path.
std::string GetTeamBadge(std::string_view badge) { return GetSkinLocation().append(TeamBadgePos).append(badge); }

}  // namespace tovik::KvConst
