/*
 * Runs the sale offer, where the player can buy a product, pay coins for the plain continue, or
 * give up. A purchase is answered later by a notice, while a coin payment answers through its
 * callbacks. Both ways meet in Continue, where isOffer decides what the continue brings, so each
 * button sets that flag before it starts anything. Closing may take two presses, the first of
 * which warns of losses.
 */
#include "level_screens/out_of_moves/game_sale_moves_window.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/payments.h"
#include "framework/constants/prop_codes.h"
#include "level_screens/extra_moves/continues.h"
#include "level_screens/facade/game_facade.h"
#include "player/props/coin_payment.h"
#include "player/props/prop_helper.h"
#include "shell/account/account_connect_window.h"
#include "shell/purchases/charge_helper.h"

namespace tovik {
namespace {

constexpr std::string_view kProduct = "KV20249P000016";
constexpr int kCurrencySize = 24;
constexpr float kSlideInTime = 0.6f;

// Step 0, as this window stands for the first offer.
int CoinPrice() { return Continues::Price(0); }

}  // namespace

TOVIK_WINDOW(GameSaleMovesWindow);

void GameSaleMovesWindow::Bind(Binder& bind) {
  OutOfMovesWindow::Bind(bind);
  bind("priceText1", priceText1);
  bind("offerBtn/price", priceText2);
  bind("PlayOnBtn/price", coinPrice);
  bind("stakes", CollectAndCrownObj);
  bind("panelCollect", CollectObj);
  bind("panelCrown", CrownObj);
  bind("OnClickOfferBtn", &GameSaleMovesWindow::OnClickOfferBtn);
  bind("OnClickPlayOnBtn", &GameSaleMovesWindow::OnClickPlayOnBtn);
  bind("OnClickCloseBtn", &GameSaleMovesWindow::OnClickCloseBtn);
}

void GameSaleMovesWindow::Init(const Args& args) {
  OutOfMovesWindow::Init(args);
  // Kept because OnShow's listener sends the same query again. The coin count is read once here,
  // so the repeat carries this number.
  productQuery = Json::Object({{"current_coin", PropHelper::GetPropCount(KvConst::PROP_ID::COIN)}});
  Request("shop_products", productQuery.Clone());
  priceText1->SetText(ChargeHelper::GetProductDiscountCost(kProduct, kCurrencySize));
  priceText2->SetText(ChargeHelper::GetProductCost(kProduct, kCurrencySize));
  coinPrice->SetText(CoinPrice());
}

void GameSaleMovesWindow::OnShow(const Args& args) {
  if (CloseIfLevelIsLeft()) return;
  OutOfMovesWindow::OnShow(args);
  Listen(NOTICE_SDK_WAITTING_BACK, [this] { Request("shop_products", productQuery.Clone()); });
  Listen(NOTICE_CHAGRE_RESULT_CONFIRM, &GameSaleMovesWindow::OnChargeConfirm);
  SlideIn(kSlideInTime, Ease::InBack);
}

void GameSaleMovesWindow::OnClickOfferBtn() {
  if (IsLeaving()) return;
  // Set before the purchase starts, because OnChargeConfirm ignores results while the flag is
  // false.
  isOffer = true;
  BIClientLog::LEVEL_OUTOFMOVES_SALE_CLICK("offerBtn");
  // Without a connected account the press ends here and the window stays open.
  if (!AccountConnectWindow::RequireConnection()) return;
  const std::string productId(kProduct);
  ChargeHelper::Charge(Json::Object({{"productId", productId},
                                     {"productName", ChargeHelper::GetProductTitle(productId)},
                                     {"productPrice", ChargeHelper::GetProductCostCount(productId)}}),
                       this);
}

void GameSaleMovesWindow::OnChargeConfirm(bool hasBought) {
  // The notice is taken as the offer's when the offer was the last button pressed, the product was
  // bought and the window is not already leaving.
  if (!isOffer || !hasBought || IsLeaving()) return;
  SlideOut([this] { Continue(); });
  BIClientLog::LEVEL_OUTOFMOVES_RETRY_SUCCESS("offerBtn_hasBundle");
}

void GameSaleMovesWindow::OnClickPlayOnBtn() {
  if (IsLeaving()) return;
  // Makes Continue resume without the purchase's extras.
  isOffer = false;
  const CoinPayment payment{.window = "pupop_moves_sale",
                            .price = CoinPrice(),
                            .shopReason = KvConst::TO_SHOP::OUTOFMOVE,
                            .onPaid = [this](bool afterShop) { OnPaid(afterShop); },
                            .onReturn = [] { PopupWindow<GameSaleMovesWindow>(); },
                            .offersCoinAd = false};
  // On the way to the shop the window goes; coming back without paying opens a new one through
  // onReturn.
  if (payment.Pay(this) == CoinPayment::Outcome::Shop) SlideOut([this] { Close(); });
}

void GameSaleMovesWindow::OnPaid(bool afterShop) {
  BIClientLog::LIVE_COIN_DETAIL("cons_coins", "buy_moves", CoinPrice());
  if (!afterShop) BIClientLog::LEVEL_OUTOFMOVES_SALE_CLICK("coinBtn");
  BIClientLog::LEVEL_OUTOFMOVES_RETRY_SUCCESS("coinBtn_hasBundle");
  Continues::Count(Continues::PaidWith::Coins);
  // After the shop the content has already slid out, so the game resumes at once. A direct payment
  // slides it out first.
  if (afterShop) return Continue();
  SlideOut([this] { Continue(); });
}

void GameSaleMovesWindow::Continue() {
  // The purchase passes its number of moves and two flags; a coin payment passes no arguments and
  // gets the defaults of the continue.
  Continues::Resume(isOffer ? Args{Continues::kMoves, true, true} : Args());
  Close();
}

void GameSaleMovesWindow::OnClickCloseBtn() {
  if (IsLeaving()) return;
  if (!IsWarn) {
    ShowWarnWindow();
    // If there was something to lose, the first press stops at the warning. Otherwise it goes on
    // to leave, as a second press does.
    if (IsWarn) return;
  }
  SlideOut([this] { ExitGame(); });
}

void GameSaleMovesWindow::ShowWarnWindow() {
  WarnOfLosses();
  // The row stays hidden when giving up would cost nothing.
  CollectAndCrownObj->SetActive(IsWarn);
  ReportFirstExitPress(CoinPrice());
  BIClientLog::LEVEL_OUTOFMOVES_SALE_CLICK(IsWarn ? "closeBtn_crown" : "closeBtn_moves");
}

}  // namespace tovik
