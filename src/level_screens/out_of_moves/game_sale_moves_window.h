#pragma once

#include "level_screens/out_of_moves/out_of_moves_window.h"

namespace tovik {

class Text;

/// The first offer to play on, for a player whom the server has chosen for the sale: a purchase that brings moves and
/// boosters, beside the plain continue for coins.
class GameSaleMovesWindow final : public OutOfMovesWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/pupop_moves_sale";

  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  void Bind(Binder& bind) override;
  void Init(const Args& args) override;
  void OnShow(const Args& args) override;

  void OnClickOfferBtn();
  void OnChargeConfirm(bool hasBought);
  void OnClickPlayOnBtn();
  void OnPaid(bool afterShop);
  void Continue();
  void OnClickCloseBtn();
  /// The first tap on close: warns of what giving up would lose (the day's challenge among it), if anything.
  void ShowWarnWindow();

  /// The price before the discount, and the real one.
  Ref<Text> priceText1, priceText2;
  Ref<Text> coinPrice;
  /// The row of what an exit costs, and in it the tips of the daily challenge and of the crown streak.
  Ref<Node> CollectAndCrownObj, CollectObj, CrownObj;
  Json productQuery;
  /// The last button pressed was the offer's.
  bool isOffer = false;
};

}  // namespace tovik
