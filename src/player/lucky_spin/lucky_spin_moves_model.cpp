/*
 * Decides when an extra-moves wheel is offered and what it holds. Shared settings and the player's
 * counters sit in the stored document; level tunings and guaranteed rewards sit in separate stored
 * tables for each kind. The game scene's notice loads the tunings of the player's level into
 * `levelConfigDic`, which the queries read; until then its default entries, with no steps, keep a
 * wheel from being offered. A server config replaces the shared settings first and then starts
 * downloads, whose text goes to the store and is read when the player's level next changes.
 */
#include "player/lucky_spin/lucky_spin_moves_model.h"

#include "engine/storage/store.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "rules/download/util_download_zip.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

using Kind = LuckySpinMovesModel::Kind;

constexpr int kDefaultSpinCount = 4;
constexpr int kDefaultCoinCost = 100;
/// Later continues get the guaranteed reward of this one.
constexpr int kLastRewardedContinue = 5;

/// A wheel and the shipped table of its levels.
struct Wheel {
  Kind kind;
  const char* shippedLevels;
};

constexpr Wheel kWheels[] = {{Kind::ad, "Configs/luckySpinMovesAd"}, {Kind::coin, "Configs/luckySpinMovesCoin"}};

// Tables are looked up by level number, so each key must be an integer and each value an object.
// An object with no members passes too.
bool IsTableByLevel(const Json& table) {
  return table.IsObject() && std::ranges::all_of(table.Members(), [](const Json::Member& level) {
           return ToInteger(level.key) && level.value.IsObject();
         });
}

bool IsLevelsTable(const Json& table) { return IsTableByLevel(table.Find("levels_config")); }

/// A table that the server can replace: the members that offer it, the one that records its version, and where it is
/// stored.
struct Download {
  const char *version, *url, *localVersion;
  const std::map<Kind, std::string_view>* storeKeys;
  bool (*hasShape)(const Json&);
};

// Only the addresses of the key maps are taken here, so it does not matter that the maps are
// defined further down.
const Download kLevels = {"version", "url", "local_version", &LuckySpinMovesModel::config_key, IsLevelsTable};
const Download kRewards = {"reward_version", "reward_url", "reward_local_version", &LuckySpinMovesModel::reward_key,
                           IsTableByLevel};

// Downloads a table when the offered version differs from the recorded one. `table` must be
// `kLevels` or `kRewards` itself, because the branch for an empty version tells them apart by
// address: a copy of `kRewards` would be treated as the levels.
void Update(LuckySpinMovesModel& model, Kind kind, const Download& table) {
  const Json offer = model.GetValue("common_config", model.NameOf(kind));
  const std::string version = offer.GetString(table.version);
  const std::string storeKey(table.storeKeys->at(kind));
  if (version == model.GetString("user_data", model.NameOf(kind), table.localVersion)) return;
  if (version.empty()) {
    // A wheel can do without guaranteed rewards, but not without its levels. The document keeps the change until it
    // is next saved.
    if (&table != &kRewards) return;
    // Forgetting the version along with the table lets a version offered later, even the same one
    // as before, be downloaded again.
    model.data.Ensure("user_data", model.NameOf(kind)).Set(table.localVersion, "");
    Store::SetString(storeKey, "");
    Store::Flush();
    return;
  }
  // The answer may come after this function has returned, so the key and the version are captured
  // by value. `table` can stay a reference, as both tables last as long as the program.
  const auto onText = [&model, kind, &table, storeKey, version](const std::string& text) {
    // Text of the wrong shape changes nothing: the old table stays in use, and the old version
    // still differs from the offer, so the next config asks again.
    if (!table.hasShape(Json::TryParse(text))) return;
    model.data.Ensure("user_data", model.NameOf(kind)).Set(table.localVersion, version);
    model.Save();
    Store::SetString(storeKey, text);
    Store::Flush();
  };
  Util_DownloadZip::DownConfigData(offer.GetString(table.url), {kNoOwner, onText});
}

}  // namespace

TOVIK_MODEL(LuckySpinMovesModel);

const std::map<Kind, std::string_view> LuckySpinMovesModel::config_key = {{Kind::ad, "KEY_MOVES_CONFIG_AD"},
                                                                          {Kind::coin, "KEY_MOVES_CONFIG_COIN"}};
const std::map<Kind, std::string_view> LuckySpinMovesModel::reward_key = {{Kind::ad, "KEY_MOVES_REWARD_AD"},
                                                                          {Kind::coin, "KEY_MOVES_REWARD_COIN"}};

const char* LuckySpinMovesModel::NameOf(Kind kind) {
  constexpr std::array kNames = {"none", "ad", "coin"};
  // The kind's number is the index, so the names must keep the order of the enumerators. at()
  // throws for a number beyond them.
  return kNames.at(static_cast<size_t>(kind));
}

LuckySpinMovesModel::LuckySpinMovesModel() : StoredModel(kName) {
  // A stored document is taken as it is: only a seeded one is written.
  if (!LoadOrSeed("Configs/luckySpinMoves")) Save();
  bool seededTables = false;
  for (const Wheel& wheel : kWheels) {
    const std::string key(config_key.at(wheel.kind));
    // The shipped table only fills an empty place, so a downloaded one survives a restart. If the
    // shipped text cannot be loaded, the place stays empty and is tried again in the next run.
    if (!Store::GetString(key).empty()) continue;
    Store::SetString(key, ResourceManager::LoadText(wheel.shippedLevels).value_or(""));
    seededTables = true;
  }
  if (seededTables) Store::Flush();
  // Made once a run: the tunings are loaded afresh for the first level.
  SpinLevelConfig::nowLevel = 0;
  Listen(NOTICE_GAMESCENE_INIT_FINISH, &LuckySpinMovesModel::OnGameInitFinish);
  Listen(NOTICE_MOVES_LUCKYSPIN_CONFIG_BACK, &LuckySpinMovesModel::OnLayerDataBack);
  Listen(NOTICE_TODAY_TIME_CHANGE, &LuckySpinMovesModel::OnChangeDay);
  Listen(NOTICE_GAME_WIN, &LuckySpinMovesModel::OnGameWin);
}

bool LuckySpinMovesModel::CheckCanShowBtnByTimes(Kind kind) const {
  const Json config = GetValue("common_config");
  const Json counters = GetValue("user_data", NameOf(kind));
  const SpinLevelConfig& tuning = Tuning(kind);
  // Only prizes with a positive weight count, since a weight of 0 is how the draw marks a prize as
  // used up.
  const auto prizes = std::ranges::count_if(PrizeWeights(kind), [](int weight) { return weight > 0; });
  // With 4 steps and 4 such prizes the 8 slots can be filled; with 4 and 3 they cannot, and the
  // wheel is not offered.
  const bool canFill = !tuning.stepsArray.empty() && std::ssize(tuning.stepsArray) + prizes >= kSlots;
  return canFill && config.GetInt("switch") == 1 &&
         UserInfoModel::Instance().currentLevel() >= config.GetInt("start_level") &&
         counters.GetInt("level_has_times") < tuning.maxTimes &&
         counters.GetInt("day_has_times") < config.GetInt(NameOf(kind), "day_times") &&
         !(kind == Kind::ad ? hasShowAd : hasShowCoin);
}

int LuckySpinMovesModel::SpinCount() {
  if (!_spinCount) {
    const Json count = GetValue("common_config", "spin_count");
    // A configured 0 is kept; only a missing or negative count gives way to the default.
    _spinCount = count && count.GetInt() >= 0 ? count.GetInt() : kDefaultSpinCount;
  }
  return *_spinCount;
}

int LuckySpinMovesModel::CoinCost() {
  if (!_coinCost) {
    const int cost = GetInt("common_config", "coin", "cost");
    // Here 0 gives way to the default as well, so the cost is at least 1.
    _coinCost = cost > 0 ? cost : kDefaultCoinCost;
  }
  return *_coinCost;
}

std::vector<PropInfo> LuckySpinMovesModel::GetRewardList(Kind kind, int continues) const {
  std::vector<PropInfo> moves;
  for (const int count : Tuning(kind).stepsArray) moves.push_back({.propId = KvConst::PROP_ID::MOVES, .count = count});
  moves = GlobalFunc::GetRandomListInOrder(moves);
  // The other prizes take the slots that the steps leave: 3 steps ask for 5 of them. With more
  // than 8 steps the number is negative and none are drawn.
  std::vector<PropInfo> others = GetOtherRewardList(kind, kSlots - static_cast<int>(moves.size()));
  const std::vector<PropInfo> slots = GlobalFunc::GetCrossPropList(moves, others);
  // The roll decides whether the crossed list stays as it is or is reordered: at a chance of 0.3,
  // a roll of 0.2 keeps it and one of 0.5 reorders it.
  return Random().Float() > Tuning(kind).MovesChance(continues) ? GlobalFunc::GetRandomListInOrder(slots, 1) : slots;
}

// Weights keep the order of the "reward" list, zeros included, so that an index into them is also
// the index of the prize.
std::vector<int> LuckySpinMovesModel::PrizeWeights(Kind kind) const {
  std::vector<int> weights;
  for (const Json& prize : GetValue("common_config", NameOf(kind), "reward").Items()) {
    weights.push_back(prize.GetInt("weight"));
  }
  return weights;
}

std::vector<PropInfo> LuckySpinMovesModel::GetOtherRewardList(Kind kind, int count) const {
  std::vector<int> weights = PrizeWeights(kind);
  std::vector<PropInfo> drawn;
  while (std::ssize(drawn) < count) {
    const int index = Random().Weighted(weights);
    // Nothing is left to draw, so the list may be shorter than `count`.
    if (index < 0) break;
    // Clearing the weight keeps a prize from being drawn twice; erasing it would shift the indexes
    // of those after it.
    weights[index] = 0;
    drawn.push_back(PropInfo::FromJson(GetValue("common_config", NameOf(kind), "reward", index)));
  }
  return drawn;
}

std::vector<PropInfo> LuckySpinMovesModel::GetDefaultReward(Kind kind, int continues) {
  using namespace KvConst::PROP_ID;
  // Entries count from "1": no continue reads entry 1, four read entry 5, and so do seven.
  const Json counts = Tuning(kind).defaultReward.Find(std::clamp(continues + 1, 1, kLastRewardedContinue));
  std::vector<PropInfo> reward;
  rewardLog.clear();
  // The order of the ids fixes the places in the log: one rocket and three moves give "1003".
  for (const int id : {ROCKET, BOMB, DISCO, MOVES}) {
    const int count = counts.GetInt(id);
    rewardLog += std::to_string(count);
    if (count > 0) reward.push_back({.propId = id, .count = count});
  }
  return reward;
}

void LuckySpinMovesModel::AddDefaultReward(Kind kind, int continues) {
  // Guarantees of several spins add up: one rocket and later two leave three. The call also
  // rewrites the log.
  for (const PropInfo& prop : GetDefaultReward(kind, continues)) defaultRewardDic[prop.propId] += prop.count;
}

void LuckySpinMovesModel::AddUseTimes(Kind kind) {
  const Json counters = Counters(kind);
  for (const char* counter : {"day_has_times", "level_has_times"}) counters.Set(counter, counters.GetInt(counter) + 1);
  Save();
}

void LuckySpinMovesModel::ResetCounter(std::string_view counter) {
  for (const Json::Member& kind : GetValue("user_data").Members()) {
    if (kind.value.IsObject()) kind.value.Set(counter, "0");
  }
  Save();
}

void LuckySpinMovesModel::OnGameInitFinish() {
  // Cleared at each start of a level, even when the tunings are kept because the player's level is
  // the same.
  defaultRewardDic.clear();
  CheckAndUpdateLevelConfig();
}

void LuckySpinMovesModel::CheckAndUpdateLevelConfig() {
  // The player's level, not the one being played: a replayed level spins with the tunings of the newest.
  const int level = UserInfoModel::Instance().currentLevel();
  if (level == SpinLevelConfig::nowLevel) return;
  UpdateLevelConfig(Kind::ad, level);
  UpdateLevelConfig(Kind::coin, level);
  SpinLevelConfig::nowLevel = level;
}

void LuckySpinMovesModel::UpdateLevelConfig(Kind kind, int level) {
  // A level that a table lacks still replaces the old tuning, so nothing of the previous level
  // lingers.
  levelConfigDic[kind] = SpinLevelConfig::FromJson(kind, LoadStored(config_key.at(kind)).Find("levels_config", level),
                                                   LoadStored(reward_key.at(kind)).Find(level));
}

void LuckySpinMovesModel::OnLayerDataBack(const Json& config) {
  if (!config.IsObject()) return;
  // Must come before the checks below, which read the offered versions and addresses from the
  // document.
  data.Set("common_config", config.Clone());
  CheckAndDownLevelConfig(Kind::ad);
  CheckAndDownLevelConfig(Kind::coin);
  CheckAndDownRewardConfig(Kind::ad);
  CheckAndDownRewardConfig(Kind::coin);
}

void LuckySpinMovesModel::CheckAndDownLevelConfig(Kind kind) { Update(*this, kind, kLevels); }

void LuckySpinMovesModel::CheckAndDownRewardConfig(Kind kind) { Update(*this, kind, kRewards); }

void LuckySpinMovesModel::OnChangeDay() { ResetCounter("day_has_times"); }

void LuckySpinMovesModel::OnGameWin() { ResetCounter("level_has_times"); }

}  // namespace tovik
