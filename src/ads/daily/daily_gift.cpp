/*
 * Turns the server's reward table into a list of props: it finds the fixed list of the claim or
 * draws by weight, then drops each entry that fails `IsSound`.
 */
#include "ads/daily/daily_gift.h"

#include "framework/constants/reward_codes.h"
#include "framework/framework.h"

namespace tovik {
namespace {

/// Leaves room to multiply it.
constexpr int kLargestCount = 1'000'000;

// A count of 1,000,000 times the gift window's largest multiple, 100, is 100,000,000, which still
// fits a 32-bit int.
bool IsSound(const PropInfo& prop) { return prop.IsValidReward() && prop.count <= kLargestCount; }

}  // namespace

Json DailyGift::SingleRewardByWeight(const Json& list) {
  std::vector<int> weights;
  for (const Json& item : list.Items()) weights.push_back(item.GetInt("weight"));
  const int drawn = Random().Weighted(weights);
  return drawn < 0 ? Json() : list[drawn];
}

std::vector<Json> DailyGift::SetAdRewardByWeight(const Json& list) {
  // The first element alone decides whether the list is read as items or as groups, so the two
  // must not be mixed.
  if (!list.Find(0).IsArray()) return {SingleRewardByWeight(list)};
  std::vector<Json> items;
  for (const Json& group : list.Items()) items.push_back(SingleRewardByWeight(group));
  return items;
}

DailyGift DailyGift::GetAdReward(const Json& table, int day, int claim) {
  const Json today = table.Find(fmt::format("Day{}", day));
  const Json fixed = today.Find(fmt::format("Time{}", claim));
  DailyGift gift{.haveTimes = static_cast<bool>(fixed)};
  // For day 2 and claim 1 this looks for "Day2", then "Time1". The table's own "default" serves
  // only when "Day2" itself is missing.
  for (const Json& item : fixed ? fixed.Items() : SetAdRewardByWeight((today ? today : table).Find("default"))) {
    const PropInfo prop = PropInfo::FromJson(item, KvConst::PROP_FROM::AD_DAILY_REWARD);
    if (IsSound(prop)) gift.props.push_back(prop);
  }
  return gift;
}

std::string DailyGift::Describe() const {
  std::string text;
  for (const PropInfo& prop : props) text += fmt::format("{}_{}_{}/", prop.propId, prop.count, prop.seconds);
  return text;
}

}  // namespace tovik
