/*
 * Turns JSON into the checked tuning, buildings and surroundings of the idle builder. Tuning is
 * laid key by key over a copy, and the level limits and checks follow the last key, so they judge
 * the merged result and a partial block is enough. The checks rely on ReadValue having refused
 * negative and oversized numbers. A failed check throws before a result is returned, so what the
 * caller holds stays as it was.
 */
#include "idle/model/idle_config.h"

#include "engine/core/standard.h"
#include "engine/core/strings.h"

namespace tovik {
namespace {

/// Every worker is a figure on the site.
constexpr int kMaxWorkers = 200;

void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::invalid_argument(fmt::format("idle configuration: {}", fault));
}

void ReadValue(const Json& value, bool& field) { field = value.GetBool(); }

/// Numbers may come as texts.
template <class Number>
void ReadValue(const Json& value, Number& field) {
  const std::optional<double> number = value.IsNumber() ? value.AsDouble() : ToNumber(value.GetString());
  // A text that yields no number leaves the optional empty, so that is tested before the value is
  // read, and NaN fails the comparisons. The upper bound keeps the cast to int defined; the cast
  // cuts fractions, so 2.9 becomes 2 in an int field.
  Require(number && *number >= 0 && *number <= INT32_MAX, value.Dump() + " is not a usable number");
  field = static_cast<Number>(*number);
}

template <class Number>
void ReadValue(const Json& value, std::vector<Number>& table) {
  // A table in a later block replaces the earlier one whole instead of growing it.
  table.clear();
  for (const Json& item : value.Items()) ReadValue(item, table.emplace_back());
}

/// Reads the keys that a block has, and leaves the fields of the others alone.
struct BlockReader {
  template <class T>
  const BlockReader& operator()(std::string_view key, T& field) const {
    if (const Json value = block.Find(key)) ReadValue(value, field);
    // Returning the reader itself lets pairs of key and field be chained.
    return *this;
  }

  Json block;
};

// A level needs both a value and a cost, so the shorter table sets the limit: 10 values and 9
// costs give 9 levels.
int MaxLevel(const auto& values, const std::vector<int>& costs) {
  return static_cast<int>(std::min(values.size(), costs.size()));
}

IdleLevelConfig ReadLevel(const Json& record) {
  IdleLevelConfig level{.imgurl = record.GetString("imgurl"),
                        .name = record.GetString("name"),
                        .bundleurl = record.GetString("bundleurl")};
  const BlockReader read{record};
  read("levelid", level.levelid)("scene", level.scene);
  read("partCount", level.partCount)("stagePerPart", level.stagePerPart);
  // An absent key leaves its field at 0, which is refused here too. Both numbers later serve as
  // divisors when the site works out its progress.
  Require(level.partCount > 0 && level.partCount <= IdleLevelConfig::kMaxParts && level.stagePerPart > 0,
          "a building has an unusable size");
  return level;
}

}  // namespace

IdleConfig IdleConfig::With(const Json& block) const {
  IdleConfig c = *this;
  const BlockReader top{block}, ads{block.Find("adconfig")}, buff{block.Find("speedbuff")},
      diamond{block.Find("diamond")};
  top("is_open", c.IsOpen)("start_level", c.StartLevel)("initCoin", c.InitCoin);
  top("speed", c.SpeedValue)("speed_cost", c.SpeedUpgradeCost);
  top("worker", c.WorkerValue)("worker_cost", c.WorkerUpgradeCost);
  top("benefit", c.BenifitValue)("benefit_cost", c.BenifitUpgradeCost);
  top("T1", c.LevelUpInterval)("B1", c.LeveUpRate)("B2", c.PassLevelRate)("O", c.OffSceneRate)("T2", c.PassLevelTime);
  ads("levelup_plus", c.LevelUpAdPlus)("levelup_adcount", c.LevelUpAdCount)("levelup_count", c.LevelUpCount);
  ads("passlevel_plus", c.PassLevelAdPlus)("passlevel_adcount", c.PassLevelAdCount);
  ads("passlevel_level", c.PassLevelLevelIds);
  ads("offline_plus", c.OffSceneAdPlus)("offline_adcount", c.OffSceneAdCount)("masterlevel_space", c.MasterLevelSpace);
  buff("icon_duration", c.SpeedBuffIconDuration)("icon_interval", c.SpeedBuffIconInterval);
  buff("duration", c.SpeedBuffDuration)("value", c.SpeedBuffValue);
  buff("use_times", c.SpeedBuffCount)("diamond", c.SpeedBuffCost);
  diamond("passlevel_num", c.DiamondPassLevelNum)("passlevel_interval", c.DiamondPassLevelInterval);
  diamond("exchange_rate", c.DiamondCoinRate)("exchange_times", c.DiamondExchangeCount);
  diamond("exchange_coin_rate", c.CoinExchangeRate)("exchange_coin_count", c.CoinExchangeCount);
  diamond("exchange_default_num", c.ExchangeDefaultNum)("exchange_coin_default_num", c.CoinExchangeDefaultNum);

  // Worked out again for each block, since it may replace one table of a pair and not the other.
  c.MaxSpeedLevel = MaxLevel(c.SpeedValue, c.SpeedUpgradeCost);
  c.MaxWorkerLevel = MaxLevel(c.WorkerValue, c.WorkerUpgradeCost);
  c.MaxBenifitLevel = MaxLevel(c.BenifitValue, c.BenifitUpgradeCost);
  // This must come before the two checks below, because taking the smallest or largest element of
  // an empty table is undefined.
  Require(std::min({c.MaxSpeedLevel, c.MaxWorkerLevel, c.MaxBenifitLevel}) > 0, "an upgrade table is empty");
  Require(std::min({std::ranges::min(c.SpeedValue), c.LevelUpInterval, c.DiamondCoinRate, c.SpeedBuffValue}) > 0,
          "a divisor is 0");
  Require(std::ranges::max(c.WorkerValue) <= kMaxWorkers, "too many workers");
  return c;
}

// The items go by the same rules as the tuning, so one unusable item throws and no table is
// returned.
std::vector<int> IdleConfig::ParseIntFromJsonList(const Json& list) {
  std::vector<int> table;
  ReadValue(list, table);
  return table;
}

std::vector<float> IdleConfig::ParseFloatFromJsonList(const Json& list) {
  std::vector<float> table;
  ReadValue(list, table);
  return table;
}

std::vector<IdleLevelGroup> IdleLevelGroup::ReadAll(const Json& groups) {
  std::vector<IdleLevelGroup> all;
  std::set<int> ids;
  for (const Json& record : groups.Items()) {
    IdleLevelGroup& group =
        all.emplace_back(record.GetString("name"), record.GetInt("sortId"), record.GetString("imgurl"));
    for (const Json& level : record.Find("levels").Items()) {
      // The set spans all groups, so an id repeated in another group is caught as well. The
      // reference to the group holds because the outer vector does not grow inside this loop.
      Require(ids.insert(group.levels.emplace_back(ReadLevel(level)).levelid).second, "a building is listed twice");
    }
  }
  // The ids are distinct and not negative, so once 0 is ruled out the highest equals the count
  // only if there is no gap: 1, 2, 4 has the highest id 4 but a count of 3. Testing for 1 first
  // also keeps rbegin away from an empty set.
  Require(ids.contains(1) && !ids.contains(0) && *ids.rbegin() == std::ssize(ids),
          "the buildings are not numbered from 1");
  return all;
}

std::vector<IdleSceneConfig> IdleSceneConfig::ReadAll(const Json& scenes) {
  std::vector<IdleSceneConfig> all;
  for (const Json& record : scenes.Items()) {
    all.push_back({record.GetInt("id"), record.GetString("name"), record.GetString("bundleurl")});
  }
  Require(!all.empty(), "there are no surroundings");
  return all;
}

}  // namespace tovik
