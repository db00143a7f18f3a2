#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/views/base_window.h"
#include "player/props/prop_info.h"
#include "player/running/callback_data.h"

namespace tovik {

class FreeCoinsView;
class ScrollView;
class ShopCell;
class Text;

/// The hall's shop page. It waits for a connection, sells the products that the server lists, or, for a player whose
/// layer has no shop, pays coins for an advertisement.
///
/// Optional arguments: a `ShopShowData`, a `CallbackData`, and one of `KvConst::TO_SHOP`.
class HallShopView : public BaseWindow {
 public:
  void Init(const Args& args = {}) override;
  /// Whether the product's coins cover what the opener needs.
  bool CheckProductCanShow(std::string_view productId) const;

  /// The page's products, in the order of their cells.
  static constexpr std::array<std::string_view, 14> localProducts = {
      "KV20249P000007", "KV20249P000001", "KV20249P000011", "KV20249P000002", "KV20249P000003",
      "KV20249P000004", "KV20249P000005", "KV20249P000006", "KV20249C000001", "KV20249C000002",
      "KV20249C000003", "KV20249C000004", "KV20249C000005", "KV20249C000006"};

 protected:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  /// For the cell that is shown `index`-th.
  virtual void PlayShopAin([[maybe_unused]] Ref<Node> cell, [[maybe_unused]] int index) {}
  void ShowShopCell(const std::vector<Ref<Node>>& cells);

  /// The cells of these products, in that order.
  std::vector<Ref<Node>> CellsOf(const std::vector<std::string>& productIds) const;

  /// The opener's, until one of its actions has run.
  CallbackData _callback;
  /// Local products that the server listed, marked shown, and marked hidden, in cell order.
  std::vector<std::string> allProductList, showProductList, hideProductList;
  Ref<Node> moreOfferNode;
  /// The page's width when cells were last shown.
  float width = 0;

 private:
  enum class Face { Offline, Products, FreeCoins };

  void Display();
  /// A later display keeps the listeners of the first, and so its re-request keeps that display's parameters.
  template <class Name, class Function>
  void ListenIfNotYet(const Name& name, Function action) {
    std::string_view text;
    if constexpr (std::is_convertible_v<const Name&, std::string_view>) {
      text = name;
    } else {
      text = name.name;
    }
    if (!EventManager::Instance().HasListener(text, this)) Listen(name, std::move(action));
  }
  void ShowFace(Face shown);
  void RequestProducts();
  void OnGotProducts(const Json& result);
  void HandleProducts();
  /// None when the server does not list it.
  Json ListedProduct(std::string_view productId) const;
  void OnClickBuyGoldBtn(int index);
  void OnChargeConfirm(bool succeeded);
  void UpdateUI(KvConst::PageType page);
  void SetClose();

  Ref<Node> haveShop, noConnection;
  Ref<FreeCoinsView> noShop;
  bool isGaming = false, _isNotNetwork = false;
  ShopShowData _shopShowData;
  /// The groups of cells: the offers, the bundles and the coins.
  Ref<Node> saleBox, coinBox1, coinBox2;
  std::vector<Ref<Node>> sale_cells, coin_cells1, coin_cells2;
  /// The server's "show" flag of each product it listed.
  std::map<std::string, bool, std::less<>> canShowProducts;
  std::map<std::string, Ref<ShopCell>, std::less<>> productDic;
  std::map<std::string, Ref<Text>, std::less<>> productCostDic;
  /// The server's last list.
  Json products;
  Ref<ScrollView> scroll;
  std::vector<Ref<ShopCell>> ShopCells;
  /// The opener's channel, sent to the server.
  int type = 0;
  std::vector<Ref<Node>> groups;

  Face face = Face::Offline;
};

}  // namespace tovik
