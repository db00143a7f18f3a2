#pragma once

#include <functional>
#include <optional>
#include <string>

#include "player/running/callback_data.h"

namespace tovik {

/// "Pay coins, or offer a way to get some", for every window with a price:
///
///     const auto outcome = CoinPayment{.window = "pupop_buyprop",
///                                      .price = price,
///                                      .onPaid = [this](bool) { Deliver(); },
///                                      .onReturn = [id = id] { PopupWindow<HallBuyPropWindow>({id}); }}.Pay(this);
///     if (outcome == CoinPayment::Outcome::Shop) Close();
///
/// Coins never go below 0: a player who is still short after a purchase returns to the offer, or goes where `onShort`
/// says. At most one of the actions runs, once, and also if the owner has been destroyed by then.
struct CoinPayment {
  enum class Outcome {
    /// `onPaid` has run.
    Paid,
    /// The shop is open.
    Shop,
    /// The player's layer has no shop, and a video for a few coins is on offer.
    CoinAd,
    /// There is neither; the toast is showing and no action will run.
    Refused,
  };

  /// The name in the READY_SHOW_SHOP record.
  std::string window;
  int price = 0;
  /// One of `KvConst::TO_SHOP`, for the shop's analytics.
  std::optional<int> shopReason;

  /// The price has been taken, at once or after a purchase.
  std::function<void(bool afterShop)> onPaid;
  /// The player has come back without paying.
  Action onReturn;
  /// The player has bought coins but still cannot pay; where it is left out, `onReturn`.
  Action onShort;
  /// False for an offer that never leads to the video.
  bool offersCoinAd = true;

  Outcome Pay(Owner owner) const;
  bool CanAfford() const;
  /// What `Pay` does for a player without a shop, less its record.
  Outcome OfferFreeCoins(Owner owner) const;

 private:
  CallbackData WayBack(Owner owner) const;
};

}  // namespace tovik
