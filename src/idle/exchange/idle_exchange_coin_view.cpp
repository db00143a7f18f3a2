/*
 * Fills in the shared exchange window for a purchase of idle coins: the base asks it for terms,
 * price and balance, then calls back either to carry out the sale or to handle a shortage of
 * diamonds.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/idle.h"
#include "framework/framework.h"
#include "idle/exchange/idle_exchange_window.h"
#include "idle/model/idle_data_model.h"

namespace tovik {

/// Sells the builder's coins for its diamonds. The diamonds leave at once; the coins count as they land.
class IdleExchangeCoinView final : public IdleExchangeWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/idle/Building_exchange_coin";

  void OnClickReturnBtn() override { Decline("close"); }

 private:
  static constexpr std::string_view kLogName = "exchange_purple";

  static IdleDataModel& Model() { return IdleDataModel::Instance(); }

  void Bind(Binder& bind) override {
    IdleExchangeWindow::Bind(bind);
    bind("img_coin", img_coin);
  }

  Terms GetTerms() const override {
    const IdleConfig& config = Model().Config;
    return {kLogName, static_cast<float>(config.CoinExchangeRate), config.CoinExchangeDefaultNum, INT64_MAX};
  }
  int64_t CostOf(int64_t amount) const override { return Model().GetCoinExchangeCost(amount); }
  int64_t Funds() const override { return Model().Diamond; }
  bool HasExchangesLeft() const override { return Model().CanExchangeCoin(); }
  // A shortage leads on to the window that sells diamonds; the base leaves this one open, with its
  // amount kept.
  void OnShortOfFunds() override { PopupWindow("IdleExchangeView"); }

  void Exchange() override {
    IdleDataModel& model = Model();
    ++model.ExchangeCoinTimes;
    model.AddDiamond(-cost);
    // The coins are not in the balance yet, so the one to come is worked out: 500 held and 1000
    // bought log 500 and 1500.
    BIClientLog::IDLE_COIN_CHANGE(exchangenum, model.Coin, SaturatedSum(model.Coin, exchangenum), kLogName);
    // Here the price is already gone, so the earlier balance is found by adding it back: 30 left
    // after a price of 20 log 50 and 30.
    BIClientLog::IDLE_DIAMOND_CHANGE(-cost, model.Diamond + cost, model.Diamond, kLogName);
    // The flight credits the coins, so adding them here too would pay them twice.
    SendNotification(NOTICE_IDLE_FLY_COIN, img_coin->Position(), exchangenum);
  }

  Ref<Node> img_coin;
};

TOVIK_WINDOW(IdleExchangeCoinView);

}  // namespace tovik
