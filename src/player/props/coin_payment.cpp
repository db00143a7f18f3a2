/*
 * Takes a price in coins at once, or opens the shop or the coin video and tries again when the
 * player returns. Pay chooses the route, and WayBack builds the pair of callbacks that ends it.
 */
#include "player/props/coin_payment.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/vexra_controller.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/layers/layer_config_model.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {
namespace {

using KvConst::PROP_ID::COIN;

bool Take(int price) { return PropHelper::CheckAndChangePropCount(COIN, -price); }

}  // namespace

bool CoinPayment::CanAfford() const { return PropHelper::GetPropCount(COIN) >= price; }

CoinPayment::Outcome CoinPayment::Pay(Owner owner) const {
  if (Take(price)) {
    onPaid(false);
    return Outcome::Paid;
  }
  if (!LayerConfigModel::Instance().ShopType()) {
    const Outcome outcome = OfferFreeCoins(owner);
    BIClientLog::READY_SHOW_SHOP(window, "0");
    return outcome;
  }
  BIClientLog::READY_SHOW_SHOP(window, "1");
  // The shop is told the shortfall: a price of 100 with 30 coins in stock passes 70.
  Args args{ShopShowData{price - PropHelper::GetPropCount(COIN)}, WayBack(owner)};
  if (shopReason) args.Add(*shopReason);
  PopupWindow("GameShopWindow", args);
  return Outcome::Shop;
}

CoinPayment::Outcome CoinPayment::OfferFreeCoins(Owner owner) const {
  if (!offersCoinAd || !VexraController::Instance().CheckCanShowAD(KvConst::ADBtnPos::MainDailyGift)) {
    ShowToast(Word::GetWord("Tips_coin_low"));
    return Outcome::Refused;
  }
  PopupWindow("ADDailyCoinWindow", onReturn ? Args(WayBack(owner)) : Args());
  return Outcome::CoinAd;
}

CallbackData CoinPayment::WayBack(Owner owner) const {
  // The lambda keeps its own copy of the payment, since Pay is often called on a temporary. Both
  // callbacks share isOver, so the first to run settles the outcome and the other does nothing.
  const auto end = [payment = *this, isOver = std::make_shared<bool>(false)](bool hasBought) {
    if (std::exchange(*isOver, true)) return;
    // The stock is tested afresh: with a price of 100 and 30 coins, a purchase of 50 gives 80, so
    // Take fails, the 80 stay, and onShort or else onReturn runs.
    if (hasBought && Take(payment.price)) {
      payment.onPaid(true);
    } else if (hasBought && payment.onShort) {
      payment.onShort();
    } else if (payment.onReturn) {
      payment.onReturn();
    }
  };
  return {.Success = {owner, [end] { end(true); }}, .Fail = {owner, [end] { end(false); }}};
}

}  // namespace tovik
