/*
 * Shows the model's coin and diamond balances, rereading them whenever a change notice or a game
 * start arrives. The same bar can be moved out of its screen and back by IDLE_SET_TOPBAR, which
 * also picks which coin counter is visible. Presses on the plus buttons are logged and open an
 * exchange window, and coin flights are answered with the coin label as their target.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/idle.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "idle/flights/idle_fly_coin.h"
#include "idle/main_view/idle_top_bar_mode.h"
#include "idle/model/idle_data_model.h"
#include "player/props/prop_helper.h"

namespace tovik {

/// The counters of the builder's coins and diamonds, with the ways to their exchanges. Rewards fly here.
class IdleTopBar final : public ViewComponent {
 private:
  void Bind(Binder& bind) override {
    bind("node_coin", node_coin);
    bind("node_coin/label", text_coin);
    bind("node_coin/plus", node_coin_btn);
    bind("node_maincoin", node_maincoin);
    bind("node_maincoin/label", text_maincoin);
    bind("node_diamond/label", text_diamond);
    bind("node_diamond/plus", node_diamond_btn);
    bind("OnClickGetCoin", &IdleTopBar::OnClickGetCoin);
    bind("OnClickGetDiamond", &IdleTopBar::OnClickGetDiamond);
  }

  void OnCreate() override {
    // Taken before the listeners are registered, since a lift changes the node's parent and the
    // way back would be lost.
    screen = node->Parent();
    Listen(IDLE_COIN_CHANGE, &IdleTopBar::onCoinChange);
    Listen(IDLE_DIAMOND_CHANGE, &IdleTopBar::onDiamondChange);
    Listen(IDLE_GAME_START, &IdleTopBar::UpdateAll);
    Listen(IDLE_SET_TOPBAR, &IdleTopBar::onSetTopBar);
    Listen(NOTICE_IDLE_FLY_COIN, &IdleTopBar::PlayFlyCoin);
    // Fills the labels at once, as the notices only report later changes.
    UpdateAll();
  }

  void UpdateAll() {
    onCoinChange();
    onDiamondChange();
  }

  void onCoinChange() {
    const IdleDataModel& model = IdleDataModel::Instance();
    text_coin->SetText(IdleDataModel::ConvertNumber(model.Coin));
    node_coin_btn->SetActive(model.CanExchangeCoin());
  }

  void onDiamondChange() {
    const IdleDataModel& model = IdleDataModel::Instance();
    text_diamond->SetText(IdleDataModel::ConvertNumber(model.Diamond));
    node_diamond_btn->SetActive(model.CanExchangeDiamond());
  }

  // The hall's coin count is read afresh on each notice, whichever mode it carries; no listener
  // here follows it in between.
  void onSetTopBar(IdleTopBarMode mode, bool isLifted) {
    text_maincoin->SetText(PropHelper::GetPropCount(KvConst::PROP_ID::COIN));
    node_maincoin->SetActive(mode == IdleTopBarMode::HallCoins);
    node_coin->SetActive(mode != IdleTopBarMode::HallCoins);
    // Both parents are derived from the stored screen, not from the node's present parent, so a
    // second lift in a row leaves the bar at the same level instead of climbing one higher.
    node->SetParent(isLifted ? screen->Parent() : screen);
    // Sibling order belongs to the parent, so it is set after the move: last among the screen's
    // siblings when lifted, first among the screen's children otherwise.
    isLifted ? node->SetAsLastSibling() : node->SetAsFirstSibling();
  }

  void PlayFlyCoin(const Args& request) { IdleFlyCoin::Answer(request, text_coin->node); }

  void OnClickGetCoin() { OpenExchange("exchange_coin", "IdleExchangeCoinView", "purple"); }
  void OnClickGetDiamond() { OpenExchange("exchange_diamond", "IdleExchangeView", "blue"); }

  static void OpenExchange(std::string_view button, std::string_view window, std::string_view colour) {
    const IdleDataModel& model = IdleDataModel::Instance();
    BIClientLog::IDLE_HOME_BTN(button);
    PopupWindow(window);
    BIClientLog::IDLE_EXCHANGE_BTN(colour, model.InBuildingLevel, model.Diamond, model.Coin);
  }

  /// Where the bar belongs while it is not lifted.
  Ref<Node> screen;
  Ref<Node> node_coin, node_maincoin, node_coin_btn, node_diamond_btn;
  Ref<Text> text_coin, text_maincoin, text_diamond;
};

TOVIK_COMPONENT(IdleTopBar);

}  // namespace tovik
