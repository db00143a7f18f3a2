#include "activities/piggy_bank/piggy_bank.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/popup_queue/queued_window.h"
#include "player/words/word.h"
#include "shell/account/account_connect_window.h"
#include "shell/purchases/charge_helper.h"

namespace tovik {
namespace {

using namespace PiggyBank;

constexpr int kCurrencySize = 45, kStruckCurrencySize = 32;
constexpr float kFillSeconds = 1;
/// The light sits this far behind the end of the fill.
constexpr float kLightLag = 15;

}  // namespace

/// How full the piggy bank is, and its offer when it is full. Argument: true when the popup queue opened it; only
/// then does its closing go on with the queue. Opened otherwise, as a chest's coins that fill the bank open it, it
/// holds the queue while it shows, so that the next popup waits for it.
class HallPiggyBankWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_PiggyBank";
  /// The tiers: the coins at which each is offered, the saving shown in percent, and the product.
  static constexpr std::array<int, 2> priceData = {kTiers[0].coins, kTiers[1].coins};
  static constexpr std::array<int, 2> discountData = {kTiers[0].discount, kTiers[1].discount};
  static constexpr std::array<std::string_view, 2> Products = {kTiers[0].productId, kTiers[1].productId};

  void Close() override {
    // A purchase's result window goes on with the queue in its place.
    if (!isFromQueue || isBuying) KeepQueue();
    QueuedWindow::Close();
    LetGoOfQueue();
  }

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("bar/fill", progressBar);
    bind("progressLight", progressLight);
    bind.Children("pricetags", pricetag);
    bind("coin", coin);
    bind("title", titleLabel);
    bind("contentLabel", contentLabel);
    bind("buyGoldBtn/buy/price", priceLabel);
    bind("discountLabel", discountLabel);
    bind("continueBtn", continueBtn);
    bind("buyGoldBtn", buyGoldBtn);
    bind("OnClickBuyBtn", &HallPiggyBankWindow::OnClickBuyBtn);
    bind("OnPiggyBankHelpClick", &HallPiggyBankWindow::OnPiggyBankHelpClick);
  }

  void OnShow(const Args& args) override {
    isFromQueue = args.GetOr(0, false);
    isBuying = false;
    if (!isFromQueue && !heldQueue) heldQueue = HallFacade::HoldQueue();
    model = &UserInfoModel::Instance();
    const Json piggy = piggyData = Data();
    const int coins = piggy.GetInt("coin");
    const std::string bought = BoughtProduct(piggy);
    progressW = progressBar->node->Size().x;
    const float fill = std::min(1.0f, static_cast<float>(piggy.GetInt("lastCoin")) / kBarCoins);
    progressBar->SetFill(fill);
    PlaceLight(fill);
    progressLight->SetActive(false);

    coin->SetText(coins);
    const bool isFull = piggy.GetBool("buyState");
    continueBtn->SetActive(!isFull);
    buyGoldBtn->SetActive(isFull);
    item = Tier(coins, bought);
    const TierInfo& tier = kTiers[item];
    titleLabel->SetText(Word::GetWord(item == 0 ? "LPB_small" : "LPB_big"));
    for (int i = 0; i < std::min<int>(std::ssize(pricetag), priceData.size()); ++i) {
      const Vec3 at = pricetag[i]->LocalPosition();
      pricetag[i]->SetLocalPosition({progressW * priceData[i] / kBarCoins - progressW / 2, at.y, at.z});
    }
    contentLabel->SetText(Word::Format("LPB_stn", tier.coins, tier.coins, tier.discount));
    priceLabel->SetText(ChargeHelper::GetProductCost(tier.productId, kCurrencySize));
    discountLabel->SetText(ChargeHelper::GetProductDiscountCost(tier.productId, kStruckCurrencySize));

    const float end = std::min(1.0f, static_cast<float>(coins) / kBarCoins);
    tween::Kill(progressBar);
    if (end <= fill) return progressBar->SetFill(end);
    progressLight->SetActive(true);
    piggy.Set("lastCoin", coins);
    UserInfoModel::Instance().Save();
    tween::Value(fill, end, kFillSeconds, this, [this](float value) {
      progressBar->SetFill(value);
      PlaceLight(value);
    }).SetTarget(progressBar);
  }

  void PlaceLight(float fill) {
    const Vec3 at = progressLight->LocalPosition();
    progressLight->SetLocalPosition({fill * progressW - progressW / 2 - kLightLag, at.y, at.z});
  }

  void OnDestroy() override {
    LetGoOfQueue();
    QueuedWindow::OnDestroy();
  }

  /// The result of a purchase goes on with the queue in its place.
  void LetGoOfQueue() { std::exchange(heldQueue, nullptr)(!isBuying); }

  void OnClickBuyBtn() {
    if (!AccountConnectWindow::RequireConnection()) return;
    isBuying = true;
    const std::string productId(Products[item]);
    product = Json::Object({{"productId", productId},
                            {"productName", ChargeHelper::GetProductTitle(productId)},
                            {"productPrice", ChargeHelper::GetProductCostCount(productId)}});
    ChargeHelper::Charge(product, this);
    Close();
  }

  void OnPiggyBankHelpClick() { PopupWindow("PiggyBankHelpWindow"); }

  Ref<Image> progressBar;
  Ref<Node> progressLight, continueBtn, buyGoldBtn;
  std::vector<Ref<Node>> pricetag;
  Ref<Text> coin, titleLabel, contentLabel, priceLabel, discountLabel;
  float progressW = 0;
  /// The tier on offer.
  int item = 0;
  /// The purchase asked for last.
  Json product;
  UserInfoModel* model = nullptr;
  Json piggyData;
  bool isFromQueue = false, isBuying = false;
  Callback<bool> heldQueue;
};
TOVIK_WINDOW(HallPiggyBankWindow);

/// The rules of the piggy bank.
class PiggyBankHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/LuckPiggyBank_help";
};
TOVIK_WINDOW(PiggyBankHelpWindow);

}  // namespace tovik
