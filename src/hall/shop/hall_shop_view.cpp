/*
 * Decides what the shop page shows and carries a purchase from tap to result. `Display` picks a
 * face and, for products, asks the server for its list; the answer returns as a notice to
 * `OnGotProducts`, and `HandleProducts` sorts the ids into the lists whose cells `ShowShopCell`
 * turns on. The stored `products` also serve a later tap, which charges with the server's own
 * entry. The result of the charge comes back by notice too, and either closes the page or displays
 * it afresh.
 */
#include "hall/shop/hall_shop_view.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/scroll_view.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/payments.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "hall/shop/free_coins_view.h"
#include "hall/shop/shop_cell.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/lives/heart_helper.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "shell/account/account_connect_window.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"
#include "shell/purchases/charge_helper.h"
#include "shell/purchases/product_catalogue.h"

namespace tovik {
namespace {

// Names both the request and, through `ProtocolConfig::NoticeOf`, the notice that brings its
// answer.
constexpr char kProductsCommand[] = "shop_products";
constexpr int kPageShownEvent = 202491156;

int Coins() { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }

}  // namespace

TOVIK_COMPONENT(HallShopView);

void HallShopView::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("haveShop", haveShop);
  // The same name is bound twice: as the node that switches the face on and off, and as the scroll
  // view that `Display` moves back to its start.
  bind("haveShop", scroll);
  bind("noShop", noShop);
  bind("noConnection", noConnection);
  bind.All("cell", ShopCells);
  bind.All("group", groups);
  // A layout may lack this button, so its uses in this class test it first.
  bind.Optional("moreOfferNode", moreOfferNode);
  bind("OnClickBuyGoldBtn", &HallShopView::OnClickBuyGoldBtn);
}

void HallShopView::Init(const Args& args) {
  BaseWindow::Init(args);
  for (const Ref<ShopCell> cell : ShopCells) {
    productDic[cell->productId] = cell;
    productCostDic[cell->productId] = cell->shopCost;
  }
  const std::array<std::pair<Ref<Node>*, std::vector<Ref<Node>>*>, 3> boxes = {
      {{&saleBox, &sale_cells}, {&coinBox1, &coin_cells1}, {&coinBox2, &coin_cells2}}};
  // The shorter of the two lists ends the loop: with two groups, `coinBox2` and `coin_cells2` stay
  // empty.
  for (size_t i = 0; i < boxes.size() && i < groups.size(); ++i) {
    *boxes[i].first = groups[i];
    for (Node* cell : groups[i]->ChildList()) boxes[i].second->emplace_back(cell);
  }
  Listen(NOTICE_DRAG_TO_PAGE, &HallShopView::UpdateUI);
  isGaming = GameRunningData::Instance().isGaming;
  // During a game the first display waits for `OnShow`, which brings the coins needed and the
  // channel that the request carries.
  if (!isGaming) Display();
}

void HallShopView::OnShow(const Args& args) {
  // A missing argument falls back to a neutral value: no coins needed, no callback, channel 0.
  _shopShowData = args.GetOr<ShopShowData>(0, {});
  _callback = args.GetOr<CallbackData>(1, {});
  type = args.GetOr(2, 0);
  Display();
}

void HallShopView::Display() {
  if (!TCP::IsConnected()) {
    // Remembered so that `UpdateUI` can display the page once the player turns to it with a
    // connection.
    _isNotNetwork = true;
    return ShowFace(Face::Offline);
  }
  if (!LayerConfigModel::Instance().ShopType()) return ShowFace(Face::FreeCoins);

  ShowFace(Face::Products);
  BIClientLog::HALL_SHOP_OPEN(HeartHelper::GetHeart(), Coins(), PropHelper::GetUserAllProps());
  scroll->SetOffset({});
  const int visits = UserInfoModel::Instance().AddOtherCount(KvConst::OtherCountType::ShopBrowse);
  BIClientLog::SendOperatingLog(fmt::format("{}{}", KvConst::BIOperatingRoot::OPEN_SHOP, visits));

  // The labels are filled from the catalogue at once, but the cells stay hidden until the server's
  // list says which of them to show.
  for (const Ref<ShopCell> cell : ShopCells) {
    cell->ShowProduct();
    cell->SetActive(false);
  }
  if (moreOfferNode) moreOfferNode->SetActive(false);
  // With no cells to turn on, this still measures the width and turns off the groups whose
  // children are all hidden.
  ShowShopCell({});
  ListenIfNotYet(NOTICE_CHAGRE_RESULT_CONFIRM, &HallShopView::OnChargeConfirm);
  ListenIfNotYet(NOTICE_CLOSE_SHOP, &HallShopView::SetClose);
  RequestProducts();
}

// Exactly one of the three nodes is active afterwards. Offline and Products both show the loading
// sign; for products it goes away when `OnGotProducts` accepts a list.
void HallShopView::ShowFace(Face shown) {
  face = shown;
  noConnection->SetActive(face == Face::Offline);
  haveShop->SetActive(face == Face::Products);
  noShop->SetActive(face == Face::FreeCoins);
  if (face == Face::FreeCoins) {
    HideLoading();
    noShop->InitNoShop();
  } else {
    // It must not stop taps: the hall's other pages, or the window's close button, lie under it.
    ShowLoading(false);
  }
}

void HallShopView::RequestProducts() {
  const Json params = Json::Object({{"current_coin", Coins()}, {"channel", type}, {"coin", _shopShowData.needCoin}});
  // The listener is in place before the request goes out, so the answer cannot come too early for
  // it.
  ListenIfNotYet(ProtocolConfig::NoticeOf(kProductsCommand), &HallShopView::OnGotProducts);
  // The parameters are captured by value because this listener outlives the call. Each request
  // gets a clone, which leaves the captured object as it was for the next one.
  ListenIfNotYet(NOTICE_SDK_WAITTING_BACK, [params] { Request(kProductsCommand, params.Clone()); });
  Request(kProductsCommand, params.Clone());
}

void HallShopView::OnGotProducts(const Json& result) {
  // An answer may arrive after the page has changed its face, for instance through `SetClose`. It
  // is dropped then, as is one without an array of products, and the earlier list stays.
  if (face != Face::Products || !result.Find("products").IsArray()) return;
  products = result["products"];
  HideLoading();
  BIClientLog::HALL_SHOP_SHOW(HeartHelper::GetHeart(), Coins(), PropHelper::GetUserAllProps());
  HandleProducts();
  // The document gets a copy of its own, apart from the `products` that this page goes on using.
  UserInfoModel::Instance().Game().Set("products", products.Clone());
  UserInfoModel::Instance().Save();
}

// The first entry with this id wins. The empty value returned otherwise tests as false, which
// `OnClickBuyGoldBtn` relies on.
Json HallShopView::ListedProduct(std::string_view productId) const {
  for (const Json& entry : products.Items()) {
    if (entry.GetString("productId") == productId) return entry;
  }
  return {};
}

void HallShopView::HandleProducts() {
  canShowProducts.clear();
  for (const Json& entry : products.Items()) {
    const std::string productId = entry.GetString("productId");
    canShowProducts[productId] = entry.GetBool("show");
    const auto cell = productDic.find(productId);
    if (cell != productDic.end() && entry.Has("endTime")) {
      // The server counts in seconds and the cell in milliseconds: 1700000000 becomes
      // 1700000000000. A negative time becomes 0, and the upper bound keeps the product far inside
      // 64 bits.
      cell->second->SetEndTime(std::clamp<int64_t>(entry.GetLong("endTime"), 0, UINT32_MAX) * 1000);
    }
  }
  allProductList.clear();
  showProductList.clear();
  hideProductList.clear();
  // Walking the local ids, not the server's entries, gives the lists the order of the cells. An id
  // known to one side alone is left out.
  for (const std::string_view productId : localProducts) {
    const auto flag = canShowProducts.find(productId);
    if (flag == canShowProducts.end()) continue;
    allProductList.emplace_back(productId);
    (flag->second ? showProductList : hideProductList).emplace_back(productId);
  }
  // Outside a game all listed products appear, whatever their flag. Take A flagged true and B
  // false: the hall shows A and B, while a game shows A and the button for more offers, with B
  // kept in `hideProductList`. If a game's list flags none as shown, all of them appear, so the
  // page is not left empty.
  if (!GameRunningData::Instance().isGaming || showProductList.empty()) return ShowShopCell(CellsOf(allProductList));
  std::vector<Ref<Node>> shown = CellsOf(showProductList);
  if (moreOfferNode) shown.push_back(moreOfferNode);
  ShowShopCell(shown);
}

std::vector<Ref<Node>> HallShopView::CellsOf(const std::vector<std::string>& productIds) const {
  std::vector<Ref<Node>> cells;
  for (const std::string& productId : productIds) {
    // An id without a cell is passed over, so the result can be shorter than the list given.
    if (const auto cell = productDic.find(productId); cell != productDic.end()) cells.push_back(cell->second->node);
  }
  return cells;
}

bool HallShopView::CheckProductCanShow(std::string_view productId) const {
  // A need of 0 lets any product pass. With a need of 500, a product of 500 coins passes and one
  // of 499 does not.
  return _shopShowData.needCoin == 0 || ProductCatalogue::GetProductCoin(productId) >= _shopShowData.needCoin;
}

// Cells that an earlier call turned on stay on, so a second call adds to the page.
// `GameShopWindow` uses this to bring in the hidden products beside the shown ones.
void HallShopView::ShowShopCell(const std::vector<Ref<Node>>& cells) {
  for (const Ref<Node> group : groups) group->SetActive(false);
  // Measured before the loop, since an override of `PlayShopAin` may place its cards by this
  // width.
  width = node->Size().x;
  for (int i = 0; i < std::ssize(cells); ++i) {
    cells[i]->SetActive(true);
    PlayShopAin(cells[i], i);
  }
  // A group comes back only if one of its children is switched on, so a group without products
  // leaves no gap. The groups are off at this moment, hence the test of the child's own switch.
  for (const Ref<Node> group : groups) group->SetActive(std::ranges::any_of(group->ChildList(), &Node::IsActiveSelf));
}

void HallShopView::OnClickBuyGoldBtn(int index) {
  if (!AccountConnectWindow::RequireConnection()) return;
  BIClientLog::HALL_SHOP_ITEM_BTN_CLICK(index, Coins(), PropHelper::GetUserAllProps());
  // `index` counts in `ShopCells`, not in `localProducts`; `at` throws if a button passes one
  // beyond the end.
  const std::string& productId = ShopCells.at(index)->productId;
  // Until the server has listed the product there is no entry to charge with, and the tap does
  // nothing more.
  if (const Json entry = ListedProduct(productId)) ChargeHelper::Charge(entry, this);
}

void HallShopView::OnChargeConfirm(bool succeeded) {
  if (succeeded) {
    _shopShowData = {};
    // The callback is taken out before it runs. When the page then closes,
    // `GameShopWindow::OnClose` finds an empty one, so the opener does not hear `Fail` after
    // `Success`.
    std::exchange(_callback, {}).Success();
  }
  // In a game the window closes after a failed charge as well, with the callback still in place
  // for `OnClose` to answer. In the hall the page is displayed again instead.
  if (isGaming) return Close();
  Display();
}

void HallShopView::UpdateUI(KvConst::PageType page) {
  if (page != KvConst::PageType::shop) return;
  if (!TCP::IsConnected()) return BIClientLog::BI_COMMON(kPageShownEvent, {"no_network"});
  // Clearing the flag while reading it keeps later visits from requesting the list again;
  // `Display` sets it anew if the connection has gone.
  if (std::exchange(_isNotNetwork, false)) Display();
  BIClientLog::BI_COMMON(kPageShownEvent, {LayerConfigModel::Instance().ShopType() ? "shop" : "no_shop"});
}

void HallShopView::SetClose() {
  // The test keeps `InitNoShop` from running again on a page that already offers free coins. The
  // next `Display` chooses the face anew.
  if (face != Face::FreeCoins) ShowFace(Face::FreeCoins);
}

}  // namespace tovik
