/*
 * Derives the tier on offer, and whether the bank can be bought, from the coins and the last
 * purchase in the player's document.
 */
#include "activities/piggy_bank/piggy_bank.h"

#include "player/document/user_info_model.h"

namespace tovik::PiggyBank {

Json Data() { return UserInfoModel::Instance().data.Ensure("piggyData"); }

int Tier(int coins, std::string_view boughtProduct) {
  // At 400 coins the offer is tier 0, or tier 1 once tier 0 has been bought.
  return coins < kTiers[0].coins || (coins < kTiers[1].coins && boughtProduct != kTiers[0].productId) ? 0 : 1;
}

bool IsFull(int coins, std::string_view boughtProduct) {
  if (coins < kTiers[0].coins) return false;
  return boughtProduct != kTiers[coins < kTiers[1].coins ? 0 : 1].productId;
}

std::string BoughtProduct(const Json& data) {
  const Json product = data.Find("productId");
  return product.IsString() ? product.AsString() : "";
}

}  // namespace tovik::PiggyBank
