#pragma once

// Where a prop or a reward came from.
// They reach the server, the analytics log and the saves: their values, misspellings included, must not change.
namespace tovik::KvConst {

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

}  // namespace tovik::KvConst
