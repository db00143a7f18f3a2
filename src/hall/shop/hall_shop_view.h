#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/views/base_window.h"
#include "player/running/callback_data.h"

namespace tovik {

class FreeCoinsView;
class ScrollView;
class ShopCell;

/// The hall's shop page. It waits for a connection, sells the products that the server lists, or, for a player whose
/// layer has no shop, pays coins for an advertisement.
///
/// Optional arguments: a `ShopShowData`, a `CallbackData`, and one of `KvConst::TO_SHOP`.
class HallShopView : public BaseWindow {
 public:
  void Init(const Args& args = {}) override;

 protected:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  /// For the cell that is shown `index`-th.
  virtual void PlayShopAin([[maybe_unused]] Ref<Node> cell, [[maybe_unused]] int index) {}
  void ShowShopCell(const std::vector<Ref<Node>>& cells);

  /// The opener's, until one of its actions has run.
  CallbackData callback;
  /// Listed, but kept back behind `moreOfferNode`.
  std::vector<Ref<Node>> hiddenCells;
  Ref<Node> moreOfferNode;

 private:
  enum class Face { Offline, Products, FreeCoins };

  void Display();
  void ShowFace(Face shown);
  void RequestProducts();
  void OnGotProducts(const Json& result);
  void HandleProducts();
  /// None when the server does not list it.
  Json ListedProduct(std::string_view productId) const;
  void OnClickBuyGoldBtn(int index);
  void OnChargeConfirm(bool succeeded);
  void UpdateUI(const Args& body);
  void SetClose();

  Ref<Node> haveShop, noConnection;
  Ref<FreeCoinsView> noShop;
  Ref<ScrollView> scroll;
  std::vector<Ref<ShopCell>> ShopCells;
  std::vector<Ref<Node>> groups;

  Face face = Face::Offline;
  /// The server's last list.
  Json products;
  int needCoin = 0, channel = 0;
  bool isGaming = false;
  /// Where the page stood when a purchase ended, to stand there again once the list has been shown anew.
  std::optional<Vec2> keptOffset;
};

}  // namespace tovik
