#pragma once

#include "framework/constants/code_types.h"
#include "level_screens/out_of_moves/out_of_moves_window.h"

namespace tovik {

class Button;
class OfferCountdown;
class RedPaperTip;
class SpinBonusStrip;
class Text;

/// Offers to play on for coins, for a video (side levels) or by the lucky wheel (main levels).
/// Arguments: the continues taken so far; optionally false to open without a sound.
class GameNoMovesWindow final : public OutOfMovesWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_outofmove";

  void OnBackKey() override { OnClickExitBtn(); }
  /// The end of every way of playing on: cheers, and opens the window that adds the moves. Its caller closes this.
  static void Continue();

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;
  void MoveFromLeft() override;

  void ShowOffer();
  /// Runs when the player's layer asks for it, and may end the offer.
  void ShowCountDown();
  void OfferSideAd();
  void OfferWheel();
  /// What a spin of that kind brings whatever it wins.
  void SetDefaultReward(KvConst::LuckySpinType kind);
  /// For a video where it may, else for coins where it may.
  KvConst::LuckySpinType SpinKind() const;
  void SetButtonsEnabled(bool enabled);

  void OnClickPlayOnBtn();
  void OnClickContinue();
  void OnPaid(bool afterShop);
  void OnClickAdsBtn();
  void OnPlayAdSuccess();
  /// The video could not be played: the offer opens again.
  void OnPlayAdFail();
  /// The video was closed early: the buttons work again.
  void OnAdClose();
  /// Slides the content out, then runs `then`.
  void CloseAni(Action then);
  void OnClickMainAdBtn();
  void OnClickExitBtn();
  void Leave();

  Ref<Text> cost;
  std::vector<Ref<Node>> movesNodes;
  Ref<Button> playOnBtn, adBtn;
  Ref<Node> luckySpinBtn;
  Ref<SpinBonusStrip> spinBonus;
  Ref<OfferCountdown> countDown;
  Ref<RedPaperTip> redpaperTip;

  /// The continues taken, as far as they change the offer.
  int Num = 0;
  /// The wheel may be spun for a video, for coins.
  bool canShowAD = false, canShowCoin = false;
};

}  // namespace tovik
