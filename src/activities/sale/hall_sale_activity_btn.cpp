#include <set>

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/props/prop_helper.h"
#include "player/widgets/count_down_timer.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

constexpr char kProductsCommand[] = "shop_products";
/// How long the popup queue waits for the first product list.
constexpr float kPatienceSeconds = 3;

struct SaleOffer {
  std::string_view productId, window;
};
/// In order of preference: the first that the shop lists is offered.
constexpr SaleOffer kOffers[] = {{"KV20249P000007", "HallSaleActivityWindow"},
                                 {"KV20249P000011", "HallSale2ActivityWindow"}};

}  // namespace

/// A sale for a limited time. It shows while the shop lists one of its products, and its window pops up by itself
/// once for each product.
class HallSaleActivityBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void SetShowData(const Json& reply);
  void HandleProducts(const Json& products);
  void AutoShowWindow();
  void DecideAutoShow();
  /// Whether a window opened.
  bool OnSwitchOpen() const;
  void OnClickBtn();
  /// The countdown also finishes before it has been given an end.
  void OnCountDownFinish() {
    if (endTime > 0) SetActive(false);
  }
  void CloseBtn();

  Ref<CountDownTimer> countDown;
  /// The chosen product's entry, kept until another is chosen.
  Json product;
  std::set<std::string, std::less<>> canShowProducts;
  Json params;
  /// The popup queue waits until the first product list has come, or the time is up.
  bool isAwaitingList = false, isQueueWaiting = false;
  Timer patience;

  /// Milliseconds since 1970; kept for the whole run.
  static inline int64_t endTime = 0;
};
TOVIK_COMPONENT(HallSaleActivityBtn);

void HallSaleActivityBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("countDown", countDown);
  bind("OnClickBtn", &HallSaleActivityBtn::OnClickBtn);
  bind("OnCountDownFinish", &HallSaleActivityBtn::OnCountDownFinish);
}

void HallSaleActivityBtn::OnCreate() {
  SetActive(false);
  // The queue may ask even when the shop is closed, and waits for an answer.
  Listen(NOTICE_PLAY_SALE_ACTIVITY, &HallSaleActivityBtn::AutoShowWindow);
  if (!LayerConfigModel::Instance().ShopType()) return;

  params = Json::Object({{"current_coin", PropHelper::GetPropCount(KvConst::PROP_ID::COIN)}});
  Listen(ProtocolConfig::NoticeOf(kProductsCommand), &HallSaleActivityBtn::SetShowData);
  Listen(NOTICE_SDK_WAITTING_BACK, [this] { Request(kProductsCommand, params.Clone()); });
  Listen(NOTICE_CLOSE_SHOP, &HallSaleActivityBtn::CloseBtn);
  Request(kProductsCommand, params.Clone());
  // Offline the request waits for the next login, and the queue does not.
  isAwaitingList = TCP::IsConnected();
}

void HallSaleActivityBtn::SetShowData(const Json& reply) {
  if (const Json products = reply.Find("products"); products.IsArray()) HandleProducts(products);
  isAwaitingList = false;
  if (std::exchange(isQueueWaiting, false)) {
    patience.Cancel();
    DecideAutoShow();
  }
}

void HallSaleActivityBtn::HandleProducts(const Json& products) {
  canShowProducts.clear();
  for (const Json& entry : products.Items()) {
    if (!entry.IsObject() || entry.Size() == 0) continue;
    canShowProducts.insert(entry.GetString("productId"));
    if (entry.Has("endTime")) {
      endTime = entry.GetLong("endTime") * 1000;
      countDown->SetEndTime(endTime);
    }
  }
  for (const SaleOffer& offer : kOffers) {
    if (!canShowProducts.contains(offer.productId)) continue;
    for (const Json& entry : products.Items()) {
      if (entry.IsObject() && entry.GetString("productId") == offer.productId) {
        product = entry.Clone();
        break;
      }
    }
    return SetActive(true);
  }
  SetActive(false);
}

void HallSaleActivityBtn::AutoShowWindow() {
  // The hall asks for the list as it opens, and the queue may get here first.
  if (!isAwaitingList) return DecideAutoShow();
  isQueueWaiting = true;
  patience = After(kPatienceSeconds, [this] {
    if (std::exchange(isQueueWaiting, false)) DecideAutoShow();
  });
}

void HallSaleActivityBtn::DecideAutoShow() {
  const Json game = UserInfoModel::Instance().Game();
  const std::string productId = product.GetString("productId");
  // Only a product of the latest list: the chosen one stays after the list has dropped it.
  if (endTime != 0 && product && node->IsActiveSelf() && productId != game.GetString("saleProductId")) {
    game.Set("saleProductId", productId);
    UserInfoModel::Instance().Save();
    BIClientLog::HALL_SALE_ACTIVITY_SHOW(productId);
    if (OnSwitchOpen()) return;
  }
  HallFacade::DoNextTask(true);
}

bool HallSaleActivityBtn::OnSwitchOpen() const {
  const auto offer = std::ranges::find(kOffers, product.GetString("productId"), &SaleOffer::productId);
  return offer != std::end(kOffers) && PopupWindow(offer->window, {endTime, product});
}

void HallSaleActivityBtn::OnClickBtn() {
  BIClientLog::HALL_BTN_CLICK("HallSaleActivityBtn");
  OnSwitchOpen();
}

void HallSaleActivityBtn::CloseBtn() {
  if (!node->IsActiveSelf()) return;
  SetActive(false);
  RemoveListener(ProtocolConfig::NoticeOf(kProductsCommand), this);
  RemoveListener(NOTICE_SDK_WAITTING_BACK, this);
  RemoveListener(NOTICE_CLOSE_SHOP, this);
}

}  // namespace tovik
