#include "ads/analytics/bi_client_log.h"
#include "ads/vexra_controller.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "hall/shop/hall_shop_view.h"
#include "player/props/prop_helper.h"

namespace tovik {

/// The shop as a window, for a player who is short of coins. However it closes, the opener hears of it once: `Success`
/// after a purchase, else `Fail`, which may come by way of the offer of free coins.
class GameShopWindow final : public HallShopView {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/gk_buy_coin";

  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  static constexpr float kSlideMargin = 150, kSlideGapSeconds = 0.1f, kSlideSeconds = 0.5f;

  void Bind(Binder& bind) override {
    HallShopView::Bind(bind);
    bind("OnClickMoreOfferBtn", &GameShopWindow::OnClickMoreOfferBtn);
    bind("OnClickCloseBtn", &GameShopWindow::OnClickCloseBtn);
    bind("isShowGiftBox", isShowGiftBox);
  }
  void PlayShopAin(Ref<Node> cell, int index) override;
  void OnClickMoreOfferBtn();
  void OnClickCloseBtn();
  void OnClose() override;

  /// The cells' slide-ins that have begun.
  std::vector<Tween> _cacheTweens;
  /// With a gift box of its own, closing offers nothing.
  bool isShowGiftBox = false;
};

TOVIK_WINDOW(GameShopWindow);

void GameShopWindow::PlayShopAin(Ref<Node> cell, int index) {
  for (const Tween& slide : std::exchange(_cacheTweens, {})) slide.Complete();
  const Ref<Node> card = cell->Child(0);
  card->SetLocalX(width + kSlideMargin);
  After(static_cast<float>(index) * kSlideGapSeconds,
        [this, card] { _cacheTweens.push_back(tween::LocalMoveX(card, 0, kSlideSeconds).SetEase(Ease::OutBack)); });
}

void GameShopWindow::OnClickMoreOfferBtn() {
  moreOfferNode->SetActive(false);
  ShowShopCell(CellsOf(hideProductList));
  BIClientLog::HALL_SHOP_MORE_ITEM_BTN_CLICK(PropHelper::GetPropCount(KvConst::PROP_ID::COIN),
                                             PropHelper::GetUserAllProps());
}

void GameShopWindow::OnClickCloseBtn() {
  if (!isShowGiftBox && VexraController::Instance().CheckCanShowAD(KvConst::ADBtnPos::MainDailyGift)) {
    PopupWindow("ADDailyCoinWindow", std::exchange(_callback, {}));
  }
  Close();
}

void GameShopWindow::OnClose() {
  BIClientLog::HALL_SHOP_CLOSE(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), PropHelper::GetUserAllProps());
  RemoveAllLister();
  std::exchange(_callback, {}).Fail();
}

}  // namespace tovik
