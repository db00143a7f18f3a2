#pragma once

#include <array>
#include <string_view>

#include "engine/core/json.h"

/// What the piggy bank's button and window share: its two tiers, and the bank's state in the player's document.
namespace tovik::PiggyBank {

struct TierInfo {
  /// The coins at which the bank can be broken, and what the product grants.
  int coins;
  /// The saving shown, in percent.
  int discount;
  std::string_view productId;
};
inline constexpr std::array<TierInfo, 2> kTiers = {{{300, 75, "KV20249P000017"}, {500, 60, "KV20249P000018"}}};
/// The bar is full at this many coins.
inline constexpr int kBarCoins = 600;

/// The block "piggyData" of the player's document.
Json Data();
/// The tier on offer for these coins and the last product bought in the cycle.
int Tier(int coins, std::string_view boughtProduct);
/// Whether the bank waits to be bought.
bool IsFull(int coins, std::string_view boughtProduct);
/// The product bought last in the cycle, or empty; the document holds 0 for none.
std::string BoughtProduct(const Json& data);

}  // namespace tovik::PiggyBank
