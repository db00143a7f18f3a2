/*
 * Fills in the shared exchange window for a purchase of idle diamonds, paid from the player's
 * stock of hall coins. The base decides the amount and price, checks the balance and calls the
 * hooks here; the sale itself is left to the model.
 */
#include "engine/ui/text.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "idle/exchange/idle_exchange_window.h"
#include "idle/model/idle_data_model.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {

/// Sells the builder's diamonds for the hall's coins.
class IdleExchangeView final : public IdleExchangeWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/idle/Building_exchange";

  // Logs the same word as the cancel button, so the analytics do not tell the two apart.
  void OnClickReturnBtn() override { Decline("thanks"); }

 private:
  static IdleDataModel& Model() { return IdleDataModel::Instance(); }

  void Bind(Binder& bind) override {
    IdleExchangeWindow::Bind(bind);
    bind("text_coin", text_coin);
  }

  void OnShow(const Args& args) override {
    IdleExchangeWindow::OnShow(args);
    text_coin->SetText(IdleDataModel::ConvertNumber(Funds()));
  }

  Terms GetTerms() const override {
    const IdleConfig& config = Model().Config;
    // An asked amount above INT32_MAX gives way to the default. The top bar is switched to hall
    // coins, as those are what the player pays with.
    return {"exchange_coin", config.DiamondCoinRate, config.ExchangeDefaultNum, INT32_MAX, IdleTopBarMode::HallCoins};
  }
  int64_t CostOf(int64_t amount) const override { return Model().GetDiamondExchangeCost(amount); }
  int64_t Funds() const override { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }
  bool HasExchangesLeft() const override { return Model().CanExchangeDiamond(); }
  // Nothing else opens from here: the player gets a message and the window stays.
  void OnShortOfFunds() override { ShowToast(Word::GetWord("Bu_tip5")); }
  void Exchange() override { Model().ExchangeDiamond(exchangenum, static_cast<int>(cost)); }

  Ref<Text> text_coin;
};

TOVIK_WINDOW(IdleExchangeView);

}  // namespace tovik
