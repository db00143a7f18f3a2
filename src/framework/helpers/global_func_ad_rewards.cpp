/*
 * Picks the rewards for an ad placement out of the ads config model. The config holds lists of
 * entries per placement, by open day and play count, with a "default" list to fall back on. The
 * public functions choose a list that way, then draw one entry by weight or collect the ids.
 */
#include "framework/helpers/global_func.h"
#include "framework/models/model_manager.h"

namespace tovik::GlobalFunc {
namespace {

Json TodaysList(std::string_view placement) {
  const Json ads = GetModelData(ModelName::kAdsConfig);
  return ads.Find("mainADRewardConfig", placement, fmt::format("Day{}", ads.GetInt("mainOpenDays", placement)),
                  fmt::format("Time{}", ads.GetInt("hasPlayTimes", placement)));
}

Json DefaultList(std::string_view placement) {
  return GetModelData(ModelName::kAdsConfig).Find("mainADRewardConfig", placement, "default");
}

Json RewardList(std::string_view placement) {
  const Json today = TodaysList(placement);
  return today ? today : DefaultList(placement);
}

// Should the weighted draw give a negative index, it is raised to 0; an empty list has no entry
// there either, so the result is none.
Json Draw(const Json& list) {
  std::vector<int> weights;
  for (const Json& entry : list.Items()) weights.push_back(entry.GetInt("weight"));
  return list.Find(std::max(Random().Weighted(weights), 0));
}

}  // namespace

std::map<int, int> GetAdReward(std::string_view placement) {
  if (!GetModelData(ModelName::kAdsConfig).Find("mainADRewardConfig", placement)) {
    Errors::Record(fmt::format("GetAdReward: No reward!! --{}", placement));
    return {};
  }
  const Json entry = Draw(RewardList(placement));
  if (!entry) return {};
  return {{entry.GetInt("id"), entry.GetInt("count")}};
}

// Unlike in GetAdReward, only today's list is drawn from, which gives an array of one entry; the
// default list comes back whole.
Json GetAdRewardJson(std::string_view placement) {
  const Json today = TodaysList(placement);
  if (!today) return DefaultList(placement);
  const Json entry = Draw(today);
  return entry ? Json::Array({entry}) : Json();
}

std::vector<int> GetAdRewardIDList(std::string_view placement) {
  std::vector<int> ids;
  for (const Json& entry : RewardList(placement).Items()) {
    // Ids keep the order in which they first appear: 3, 5, 3 gives 3, 5.
    if (const int id = entry.GetInt("id"); std::ranges::count(ids, id) == 0) ids.push_back(id);
  }
  return ids;
}

}  // namespace tovik::GlobalFunc
