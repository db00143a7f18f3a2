/*
 * Takes the price through `CoinPayment`, hands over the boosters and answers the opener with
 * `Success` or `Fail`. `OnShow` fixes the prop and its price, on which all later steps rely. A
 * payment made directly ends in `Deliver`, which also closes the window and reports the purchase;
 * one that leads through the shop closes the window first and ends in `GiveBoosters`.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/props/coin_payment.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "player/words/word.h"
#include "rules/goals/collection_manager.h"

namespace tovik {

/// Sells three of one booster for coins. Its arguments are the prop id and a `CallbackData`, through which alone the
/// opener comes back.
class HallBuyPropWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_buyprop";

  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("propParent", propParent);
    bind("ribbon/title", textPropName);
    bind("buy/price", textPropPrice);
    bind("textTip", textTip);
    bind("OnClickBuyProp", &HallBuyPropWindow::OnClickBuyProp);
    bind("OnClickCloseBtn", &HallBuyPropWindow::OnClickCloseBtn);
  }
  void OnShow(const Args& args) override;
  void OnClickBuyProp();
  void Deliver();
  /// What a purchase in the shop ends with, once the price could be taken.
  void GiveBoosters();
  void ReportPurchase(int coinsBefore) const;
  void OnClickCloseBtn();

  Ref<Node> propParent;
  Ref<Text> textPropName, textPropPrice, textTip;
  CallbackData _callbackData;
  int propId = -1, price = 0;
};

TOVIK_WINDOW(HallBuyPropWindow);

namespace {

using namespace KvConst::PROP_ID;

constexpr int kPackSize = 3;
const std::map<int, int> propPriceDic = {{ROCKET, 100}, {BOMB, 150},  {DISCO, 200},  {HAMMER, 200},
                                         {GLOVE, 400},  {ANVIL, 400}, {SHUFFLE, 100}};

}  // namespace

void HallBuyPropWindow::OnShow(const Args& args) {
  propId = args.Get<int>(0);
  _callbackData = args.GetOr<CallbackData>(1, {});
  // The prop must be one of those in the price table; `at` throws for any other id.
  price = propPriceDic.at(propId);
  const std::string name = Word::GetWord(PropHelper::GetPropName(propId));
  textPropName->SetText(name);
  textTip->SetText(Word::Format("BuyProp_stn", name));
  textPropPrice->SetText(price);
  PropHelper::AddPropToBlockNode(propParent, {.propId = propId, .count = kPackSize});
}

void HallBuyPropWindow::OnClickBuyProp() {
  // `afterShop` chooses between the two ways to deliver. The reason for the shop is given during a
  // game and left empty outside it.
  const CoinPayment payment{
      .window = "pupop_buyprop",
      .price = price,
      .shopReason = GameRunningData::Instance().isGaming ? std::optional(KvConst::TO_SHOP::BUY_PROP) : std::nullopt,
      .onPaid = [this](bool afterShop) { afterShop ? GiveBoosters() : Deliver(); },
      .onReturn =
          [this] {
            // Coming back opens the window anew with the same prop and callbacks, so the opener
            // still gets its answer.
            PopupWindow<HallBuyPropWindow>({propId, _callbackData});
          },
      .onShort = [fail = _callbackData.Fail] { fail(); }};
  if (payment.Pay(this) == CoinPayment::Outcome::Shop) Close();
}

void HallBuyPropWindow::Deliver() {
  // The price has already been taken, so it is added back: 450 coins left after paying 150 are
  // reported as 600 before. The balance is read ahead of the callback, which might change it.
  const int coinsBefore = PropHelper::GetPropCount(COIN) + price;
  BIClientLog::LIVE_COIN_DETAIL("cons_coins", fmt::format("buy_prop_{}", propId), price);
  PropHelper::ChangePropCount(propId, kPackSize);
  BIClientLog::LIVE_COIN_DETAIL("pro_prop", fmt::format("buy_{}", propId), kPackSize);
  SendNotification(NOTICE_BUY_PROP, propId);
  _callbackData.Success();
  Close();
  ReportPurchase(coinsBefore);
}

// Doesn't close anything, as `OnClickBuyProp` has closed the window on the way to the shop. The
// boosters are added before the notice and the callback, so that whoever answers them finds the
// new count.
void HallBuyPropWindow::GiveBoosters() {
  PropHelper::ChangePropCount(propId, kPackSize);
  SendNotification(NOTICE_BUY_PROP, propId);
  _callbackData.Success();
}

void HallBuyPropWindow::ReportPurchase(int coinsBefore) const {
  if (GameRunningData::Instance().isGaming) {
    // Without a collection manager the record carries an empty map of goals.
    const Ref<CollectionManager> goals = CollectionManager::Instance();
    BIClientLog::LEVEL_BUY_BOOSTER_INLEVEL_SUCCESS(goals ? goals->GetRemainGoal() : std::map<int, int>(), price,
                                                   coinsBefore, propId);
  } else {
    BIClientLog::LEVEL_BUY_BOOSTER_OUTLEVEL_SUCCESS(price, coinsBefore, propId);
  }
}

// The back key ends here too, so leaving either way counts as a refusal and the opener hears
// `Fail`.
void HallBuyPropWindow::OnClickCloseBtn() {
  SendNotification(NOTICE_CANCEL_BUY_PROP, propId);
  _callbackData.Fail();
  Close();
}

}  // namespace tovik
