#pragma once

#include <string>

#include "framework/views/view_component.h"

namespace tovik {

class CountDownTimer;
class Text;

/// What stands in for the shop when a player's layer has none: a few coins for an advertisement, with a wait between
/// two that survives a restart.
class FreeCoinsView final : public ViewComponent {
 public:
  void InitNoShop();
  /// The wait is over (true), or begins now (false).
  void ChangeState(bool ready) { ChangeCoinAdBtnState(ready); }

 private:
  void Bind(Binder& bind) override;
  /// Shows the one of the three buttons that fits: ready, waiting, or no advertisement to be had.
  void InitCoinAdBtn();
  void ChangeCoinAdBtnState(bool ready);
  void OnClickCoinAdBtn();
  void OnClickNoadBtn();
  void OnPlayAdSuccess();
  void OnPlayAdFail();

  Ref<Node> CoinAdBtn_free, CoinAdBtn_time, noAdBtn;
  Ref<CountDownTimer> CoinAdBtnTimer;
  int coinCount = 0;
  Ref<Text> coinText;
  bool _canClick = false;
};

}  // namespace tovik
