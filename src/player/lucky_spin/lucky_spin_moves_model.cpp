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

/// Where the two tables of a wheel are stored, and the shipped one of its levels.
struct Wheel {
  Kind kind;
  const char *levelsKey, *rewardsKey, *shippedLevels;
};

constexpr Wheel kWheels[] = {
    {Kind::ad, "KEY_MOVES_CONFIG_AD", "KEY_MOVES_REWARD_AD", "Configs/luckySpinMovesAd"},
    {Kind::coin, "KEY_MOVES_CONFIG_COIN", "KEY_MOVES_REWARD_COIN", "Configs/luckySpinMovesCoin"},
};

const Wheel& WheelOf(Kind kind) { return kind == Kind::coin ? kWheels[1] : kWheels[0]; }

bool IsTableByLevel(const Json& table) {
  return table.IsObject() && std::ranges::all_of(table.Members(), [](const Json::Member& level) {
           return ToInteger(level.key) && level.value.IsObject();
         });
}

bool IsLevelsTable(const Json& table) { return IsTableByLevel(table.Find("levels_config")); }

/// A table that the server can replace: the members that offer it, and the one that records its version.
struct Download {
  const char *version, *url, *localVersion;
  const char* Wheel::*storeKey;
  bool (*hasShape)(const Json&);
};

constexpr Download kLevels = {"version", "url", "local_version", &Wheel::levelsKey, IsLevelsTable};
constexpr Download kRewards = {"reward_version", "reward_url", "reward_local_version", &Wheel::rewardsKey,
                               IsTableByLevel};

void Install(LuckySpinMovesModel& model, const Wheel& wheel, const Download& table, std::string_view version,
             std::string_view text) {
  Store::SetString(wheel.*table.storeKey, std::string(text));
  model.data.Ensure("user_data", model.NameOf(wheel.kind)).Set(table.localVersion, version);
  model.Save();
}

void Update(LuckySpinMovesModel& model, const Wheel& wheel, const Download& table) {
  const Json offer = model.GetValue("common_config", model.NameOf(wheel.kind));
  const std::string version = offer.GetString(table.version);
  if (version == model.GetString("user_data", model.NameOf(wheel.kind), table.localVersion)) return;
  if (version.empty()) {
    // A wheel can do without guaranteed rewards, but not without its levels.
    if (&table == &kRewards) Install(model, wheel, table, "", "");
    return;
  }
  const auto onText = [&model, &wheel, &table, version](const std::string& text) {
    if (table.hasShape(Json::TryParse(text))) Install(model, wheel, table, version, text);
  };
  Util_DownloadZip::DownConfigData(offer.GetString(table.url), {kNoOwner, onText});
}

}  // namespace

TOVIK_MODEL(LuckySpinMovesModel);

const char* LuckySpinMovesModel::NameOf(Kind kind) {
  constexpr std::array kNames = {"none", "ad", "coin"};
  return kNames.at(static_cast<size_t>(kind));
}

LuckySpinMovesModel::LuckySpinMovesModel() : StoredModel(kName) {
  LoadOrSeed("Configs/luckySpinMoves");
  for (const Wheel& wheel : kWheels) {
    if (!Store::GetString(wheel.levelsKey).empty()) continue;
    Store::SetString(wheel.levelsKey, ResourceManager::LoadText(wheel.shippedLevels).value_or(""));
  }
  Save();
  Listen(NOTICE_GAMESCENE_INIT_FINISH, &LuckySpinMovesModel::OnGameInitFinish);
  Listen(NOTICE_MOVES_LUCKYSPIN_CONFIG_BACK, &LuckySpinMovesModel::OnLayerDataBack);
  Listen(NOTICE_TODAY_TIME_CHANGE, &LuckySpinMovesModel::OnChangeDay);
  Listen(NOTICE_GAME_WIN, [this] { ResetCounter("level_has_times"); });
}

bool LuckySpinMovesModel::CheckCanShowBtnByTimes(Kind kind) const {
  const Json config = GetValue("common_config");
  const Json counters = GetValue("user_data", NameOf(kind));
  const SpinLevelConfig& tuning = Tuning(kind);
  const auto prizes = std::ranges::count_if(PrizeWeights(kind), [](int weight) { return weight > 0; });
  const bool canFill = !tuning.stepsArray.empty() && std::ssize(tuning.stepsArray) + prizes >= kSlots;
  return canFill && config.GetInt("switch") == 1 &&
         UserInfoModel::Instance().currentLevel() >= config.GetInt("start_level") &&
         counters.GetInt("level_has_times") < tuning.maxTimes &&
         counters.GetInt("day_has_times") < config.GetInt(NameOf(kind), "day_times") &&
         !(kind == Kind::ad ? hasShowAd : hasShowCoin);
}

int LuckySpinMovesModel::SpinCount() {
  if (!spinCount) {
    const Json count = GetValue("common_config", "spin_count");
    spinCount = count && count.GetInt() >= 0 ? count.GetInt() : kDefaultSpinCount;
  }
  return *spinCount;
}

int LuckySpinMovesModel::CoinCost() {
  if (!coinCost) {
    const int cost = GetInt("common_config", "coin", "cost");
    coinCost = cost > 0 ? cost : kDefaultCoinCost;
  }
  return *coinCost;
}

std::vector<PropInfo> LuckySpinMovesModel::GetRewardList(Kind kind, int continues) const {
  std::vector<PropInfo> moves;
  for (const int count : Tuning(kind).stepsArray) moves.push_back({.propId = KvConst::PROP_ID::MOVES, .count = count});
  moves = GlobalFunc::GetRandomListInOrder(moves);
  std::vector<PropInfo> others = GetOtherRewardList(kind, kSlots - static_cast<int>(moves.size()));
  const std::vector<PropInfo> slots = GlobalFunc::GetCrossPropList(moves, others);
  return Random().Float() > Tuning(kind).MovesChance(continues) ? GlobalFunc::GetRandomListInOrder(slots, 1) : slots;
}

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
    if (index < 0) break;
    weights[index] = 0;
    drawn.push_back(PropInfo::FromJson(GetValue("common_config", NameOf(kind), "reward", index)));
  }
  return drawn;
}

std::vector<PropInfo> LuckySpinMovesModel::GetDefaultReward(Kind kind, int continues) {
  using namespace KvConst::PROP_ID;
  const Json counts = Tuning(kind).defaultReward.Find(std::clamp(continues + 1, 1, kLastRewardedContinue));
  std::vector<PropInfo> reward;
  rewardLog.clear();
  for (const int id : {ROCKET, BOMB, DISCO, MOVES}) {
    const int count = counts.GetInt(id);
    rewardLog += std::to_string(count);
    if (count > 0) reward.push_back({.propId = id, .count = count});
  }
  return reward;
}

void LuckySpinMovesModel::AddDefaultReward(Kind kind, int continues) {
  for (const PropInfo& prop : GetDefaultReward(kind, continues)) defaultRewardDic[prop.propId] += prop.count;
}

void LuckySpinMovesModel::AddUseTimes(Kind kind) {
  const Json counters = Counters(kind);
  for (const char* counter : {"day_has_times", "level_has_times"}) counters.Set(counter, counters.GetInt(counter) + 1);
  Save();
}

void LuckySpinMovesModel::ResetCounter(std::string_view counter) {
  for (const Wheel& wheel : kWheels) Counters(wheel.kind).Set(counter, "0");
  Save();
}

void LuckySpinMovesModel::OnGameInitFinish() {
  defaultRewardDic.clear();
  CheckAndUpdateLevelConfig();
}

void LuckySpinMovesModel::CheckAndUpdateLevelConfig() {
  // The player's level, not the one being played: a replayed level spins with the tunings of the newest.
  const int level = UserInfoModel::Instance().currentLevel();
  if (level == nowLevel) return;
  UpdateLevelConfig(Kind::ad, level);
  UpdateLevelConfig(Kind::coin, level);
  nowLevel = level;
}

void LuckySpinMovesModel::UpdateLevelConfig(Kind kind, int level) {
  const Wheel& wheel = WheelOf(kind);
  levelConfigDic[kind] = SpinLevelConfig::FromJson(LoadStored(wheel.levelsKey).Find("levels_config", level),
                                                   LoadStored(wheel.rewardsKey).Find(level));
}

void LuckySpinMovesModel::OnLayerDataBack(const Json& config) {
  if (!config.IsObject()) return;
  data.Set("common_config", config.Clone());
  CheckAndDownLevelConfig(Kind::ad);
  CheckAndDownLevelConfig(Kind::coin);
  CheckAndDownRewardConfig(Kind::ad);
  CheckAndDownRewardConfig(Kind::coin);
}

void LuckySpinMovesModel::CheckAndDownLevelConfig(Kind kind) { Update(*this, WheelOf(kind), kLevels); }

void LuckySpinMovesModel::CheckAndDownRewardConfig(Kind kind) { Update(*this, WheelOf(kind), kRewards); }

void LuckySpinMovesModel::OnChangeDay() { ResetCounter("day_has_times"); }

}  // namespace tovik
