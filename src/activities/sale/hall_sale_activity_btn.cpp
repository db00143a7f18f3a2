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

namespace tovik {
namespace {

constexpr char kProductsCommand[] = "shop_products";

struct SaleOffer {
  std::string_view productId, window;
};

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
  /// Whether a window opened.
  bool OnSwitchOpen() const;
  void OnClickBtn();
  void CloseBtn();

  /// In order of preference: the first that the shop lists is offered.
  static constexpr SaleOffer localProducts[] = {{"KV20249P000007", "HallSaleActivityWindow"},
                                                {"KV20249P000011", "HallSale2ActivityWindow"}};

  Ref<CountDownTimer> countDown;
  /// The chosen product's entry, kept until another is chosen.
  Json product;
  std::set<std::string, std::less<>> canShowProducts;
  Json params;

  /// Milliseconds since 1970; kept for the whole run.
  static inline int64_t endTime = 0;
};
TOVIK_COMPONENT(HallSaleActivityBtn);

void HallSaleActivityBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("countDown", countDown);
  bind("OnClickBtn", &HallSaleActivityBtn::OnClickBtn);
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
}

void HallSaleActivityBtn::SetShowData(const Json& reply) {
  if (const Json products = reply.Find("products"); products.IsArray()) HandleProducts(products);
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
  for (const SaleOffer& offer : localProducts) {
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
  const Json game = UserInfoModel::Instance().Game();
  const std::string productId = product.GetString("productId");
  // The chosen product stays after a later list has dropped it, and still pops up once.
  if (endTime != 0 && product && productId != game.GetString("saleProductId")) {
    game.Set("saleProductId", productId);
    UserInfoModel::Instance().Save();
    BIClientLog::HALL_SALE_ACTIVITY_SHOW(productId);
    if (OnSwitchOpen()) return;
  }
  HallFacade::DoNextTask(true);
}

bool HallSaleActivityBtn::OnSwitchOpen() const {
  const auto offer = std::ranges::find(localProducts, product.GetString("productId"), &SaleOffer::productId);
  return offer != std::end(localProducts) && PopupWindow(offer->window, {endTime, product});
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
