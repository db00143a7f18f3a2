#pragma once

#include "framework/constants/code_types.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/props/prop_info.h"

namespace tovik {

class PrizeWheel;
class SpinBonusStrip;
class Text;

/// One spin of the lucky wheel, for a video or for coins. Moves let the level go on; any other prize is kept, and the
/// offer to play on returns. The argument is a `KvConst::LuckySpinType`.
class OpenLuckySpinMovesWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/open_luckyspin_window";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  /// Each button works in one of these only.
  enum class State { Offer, Spinning, Prize, Leaving };

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;

  void SetShowData();
  void SetBtn();
  void OnClickAdBtn();
  void OnClickCoinBtn();
  void PlaySpinRotateAni();
  void ShowReward();
  void OnClickOpenBtn();
  void OnCLickClaimBtn();
  void BILogForReward() const;
  void ClaimCallBack();
  void OnClickCloseBtn();
  void CloseCallBack();
  void SlideOut(Action then);

  Ref<PrizeWheel> wheel;
  Ref<SpinBonusStrip> bonus;
  Ref<Node> contentTrans, rewardNode, rewardProp, adBtn, coinBtn, closeBtn, claimBtn, openBtn;
  Ref<Text> coinBtnText;

  KvConst::LuckySpinType type = {};
  State state = State::Offer;
  PropInfo targetProp;
};

}  // namespace tovik
