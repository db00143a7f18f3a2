// The currencies, prices and rewards of `IdleDataModel`. Players compare amounts, so each formula keeps its precision.

#include <limits>

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "player/master_match/master_match_helper.h"
#include "player/master_match/master_match_model.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
constexpr float kBaseSpeed = 30;

/// A level past the end has the last value.
template <class T>
T AtLevel(const std::vector<T>& table, int level) {
  // With three entries, level 1 reads index 0, level 5 reads index 2 and level 0 reads index 0.
  // The table must not be empty, or the bounds of clamp would cross.
  return table.at(std::clamp(level, 1, static_cast<int>(table.size())) - 1);
}

// The last level with a price is maxLevel itself: with a maxLevel of 10 the step from 10 to 11 is
// still sold, and from 11 on kMost marks it as not for sale.
int64_t CostOfLeaving(int level, int maxLevel, const std::vector<int>& costs) {
  return level > maxLevel ? kMost : AtLevel(costs, level);
}

float Buff(BuffType type) { return IdleBuffManager::Instance().GetValueOfBuff(type); }

int MainLevel() { return GetModelData(ModelName::kUserInfo).GetInt("server", "currentLevel"); }

// The remainder by 0 is undefined, so with an interval of 0 the number itself is compared and 0 is
// the sole multiple.
bool IsMultiple(int number, int interval) { return (interval == 0 ? number : number % interval) == 0; }

}  // namespace

// As a double kMost rounds up to 2^63, so the strict comparison admits only what the cast can
// hold. Fractions are cut toward zero, infinities end at the limits, and NaN fails all the
// comparisons and gives 0.
int64_t ToIdleAmount(double value) {
  if (std::abs(value) < static_cast<double>(kMost)) return static_cast<int64_t>(value);
  return value > 0 ? kMost : value < 0 ? -kMost : 0;
}

// An overflow needs two operands of one sign, so the sign of b tells which limit was passed.
int64_t SaturatedSum(int64_t a, int64_t b) {
  int64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? kMost : -kMost) : sum;
}

void IdleDataModel::AddCoin(int64_t amount) {
  Coin = SaturatedSum(Coin, amount);
  SendNotification(IDLE_COIN_CHANGE, Coin);
}

void IdleDataModel::AddDiamond(int64_t amount) {
  Diamond = SaturatedSum(Diamond, amount);
  SendNotification(IDLE_DIAMOND_CHANGE, Diamond);
}

// 1234567 has a logarithm of 6.09, so it is divided by a thousand twice and cut from 1.234567 to
// 1.23M. Amounts below 1000, negative ones included, stay plain.
std::string IdleDataModel::ConvertNumber(int64_t amount) {
  constexpr std::string_view kSuffixes = "KMGTPEZ";
  if (amount < 1000) return std::to_string(amount);
  // In doubles, as players have always seen it: near the top of a power of a thousand the next one shows.
  const auto thousands = static_cast<int>(std::floor(std::log10(static_cast<double>(amount)) / 3));
  std::string text = fmt::format("{:.15g}", static_cast<double>(amount) / std::pow(10.0, 3 * thousands));
  // Digits are cut, not rounded.
  if (text.size() > 4) text.resize(4);
  if (text.ends_with('.')) text.pop_back();
  if (thousands >= 1 && thousands <= std::ssize(kSuffixes)) text += kSuffixes[thousands - 1];
  return text;
}

std::string IdleDataModel::ConvertPercent(float progress) {
  return fmt::format("{}%", static_cast<int>(progress * 100));
}

// The entry without any buff. GetSpeedValue and GetWorkerProductValue divide by such an entry, so
// a larger one means slower work.
float IdleDataModel::GetSpeedOriValue(int level) const { return AtLevel(Config.SpeedValue, level); }
int IdleDataModel::GetWorkerValue(int level) const { return AtLevel(Config.WorkerValue, level); }
int64_t IdleDataModel::GetBenifitValue(int level) const { return AtLevel(Config.BenifitValue, level); }

int64_t IdleDataModel::GetSpeedUpgradeCost() const {
  return CostOfLeaving(LvSpeed, Config.MaxSpeedLevel, Config.SpeedUpgradeCost);
}

int64_t IdleDataModel::GetWorkerUpgradeCost() const {
  return CostOfLeaving(LvWorker, Config.MaxWorkerLevel, Config.WorkerUpgradeCost);
}

int64_t IdleDataModel::GetBenifitUpgradeCost() const {
  return CostOfLeaving(LvBenifit, Config.MaxBenifitLevel, Config.BenifitUpgradeCost);
}

// The price arrives already worked out, because level refers to the model's own member and changes
// here. A refusal changes neither the level nor the coins and logs zeros.
template <class Value, class Event>
bool IdleDataModel::Upgrade(int& level, int64_t cost, const std::vector<Value>& values, const Notice<int>& notice,
                            std::string_view name, Event event) {
  // A balance can saturate at kMost, so the first test alone would let it buy past the last level.
  if (Coin < cost || cost == kMost) {
    event(false, 0, 0, 0, 0, 0);
    ShowToast(Word::GetWord("Bu_tip1"));
    return false;
  }
  ++level;
  AddCoin(-cost);
  // Coin is already lowered, so the old balance is rebuilt: 500 coins and a price of 120 log -120,
  // 500 and 380.
  BIClientLog::IDLE_COIN_CHANGE(-cost, Coin + cost, Coin, name);
  SendNotification(notice, level);
  event(true, level - 1, AtLevel(values, level - 1), cost, level, AtLevel(values, level));
  return true;
}

bool IdleDataModel::UpgradeSpeed() {
  return Upgrade(LvSpeed, GetSpeedUpgradeCost(), Config.SpeedValue, IDLE_SPEED_CHANGE, "speed",
                 BIClientLog::IDLE_UPGRADE_SPEED);
}

bool IdleDataModel::UpgradeWorker() {
  return Upgrade(LvWorker, GetWorkerUpgradeCost(), Config.WorkerValue, IDLE_WORKER_CHANGE, "worker",
                 BIClientLog::IDLE_UPGRADE_WORKER);
}

bool IdleDataModel::UpgradeBenifit() {
  return Upgrade(LvBenifit, GetBenifitUpgradeCost(), Config.BenifitValue, IDLE_BENIFIT_CHANGE, "earning",
                 BIClientLog::IDLE_UPGRADE_BENIFIT);
}

float IdleDataModel::GetSpeedValue(int level) const {
  return Buff(BuffType::SpeedUp) * kBaseSpeed / GetSpeedOriValue(level);
}

int64_t IdleDataModel::GetPartCoin() const {
  return ToIdleAmount(Buff(BuffType::BenifitUp) * static_cast<float>(GetBenifitValue()));
}

// Coins per second without buffs: 20 coins, 3 workers and a speed entry of 1.5 give 60 / 1.5 = 40.
// The widening comes before the multiplication, which could overflow an int.
double IdleDataModel::GetWorkerProductValue(IdleUpgrades levels) const {
  const int64_t perRound =
      int64_t{AtLevel(Config.BenifitValue, levels.benefit)} * AtLevel(Config.WorkerValue, levels.worker);
  return static_cast<float>(perRound) / AtLevel(Config.SpeedValue, levels.speed);
}

int64_t IdleDataModel::GetOffSceneBenifitValue(IdleUpgrades levels, float seconds) const {
  return ToIdleAmount(GetWorkerProductValue(levels) * seconds * Config.OffSceneRate);
}

int64_t IdleDataModel::GetOffSceneBenifitValue() const {
  return GetOffSceneBenifitValue(Upgrades(), static_cast<float>(GetOffSceneDuration()));
}

int64_t IdleDataModel::GetPassLevelBenifitValue(IdleUpgrades levels) const {
  return ToIdleAmount(GetWorkerProductValue(levels) * Config.PassLevelRate);
}

int64_t IdleDataModel::GetLeveUpChestBenifitValue(IdleUpgrades levels) const {
  return ToIdleAmount(GetWorkerProductValue(levels) * Config.LeveUpRate);
}

bool IdleDataModel::IsIdleOpen() const { return Config.IsOpen && MainLevel() >= Config.StartLevel; }

bool IdleDataModel::CanGetPassLevelReward() const {
  if (!IsIdleOpen()) return false;
  // The main level is the next one to play, so at level 21 the list is searched for 20.
  if (!MasterMatchHelper::isPlayMaster()) return std::ranges::count(Config.PassLevelLevelIds, MainLevel() - 1) > 0;
  return IsMultiple(MasterMatchModel::Instance().GetStage() - 1, Config.MasterLevelSpace);
}

bool IdleDataModel::CanGetPassLevelDiamondReward() const {
  if (!IsIdleOpen()) return false;
  const int next = MasterMatchHelper::isPlayMaster() ? MasterMatchModel::Instance().GetStage() : MainLevel();
  return IsMultiple(next - 1, Config.DiamondPassLevelInterval);
}

void IdleDataModel::RestartLevelUpChest() {
  ++LevelUpChestLevel;
  LevelUpChestTime = Config.LevelUpInterval;
}

// 0.01 left and a frame of 0.02 give -0.01, so the time is up at zero or less, not at exactly
// zero.
void IdleDataModel::UpdateLevelUpChestTime() {
  LevelUpChestTime = LevelUpChestTime >= 0 ? LevelUpChestTime - Clock::Delta() : 0;
}

// The fraction is dropped, so 25 diamonds at a rate of 10 cost 2. The clamp then keeps the
// narrowing to int in range.
int IdleDataModel::GetDiamondExchangeCost(int64_t diamonds) const {
  const int64_t cost = ToIdleAmount(static_cast<float>(diamonds) / Config.DiamondCoinRate);
  return static_cast<int>(std::clamp<int64_t>(cost, 0, INT32_MAX));
}

// Paid from the player's coin prop, not from the builder's Coin. If that fails nothing changes;
// otherwise the counter and the diamonds are both updated before Save, so they are stored
// together.
void IdleDataModel::ExchangeDiamond(int64_t diamonds, int cost) {
  if (!PropHelper::CheckAndChangePropCount(KvConst::PROP_ID::COIN, -cost)) return;
  const int64_t before = Diamond;
  ++ExchangeDiamondTimes;
  AddDiamond(diamonds);
  BIClientLog::IDLE_DIAMOND_CHANGE(diamonds, before, Diamond, "exchange_coin");
  Save();
}

int64_t IdleDataModel::GetCoinExchangeCost(int64_t coins) const {
  return Config.CoinExchangeRate == 0 ? 0 : coins / Config.CoinExchangeRate;
}

}  // namespace tovik
