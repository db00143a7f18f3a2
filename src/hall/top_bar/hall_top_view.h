#pragma once

#include <deque>

#include "framework/constants/code_types.h"
#include "framework/views/view_component.h"
#include "player/props/prop_info.h"

namespace tovik {

class Canvas;
class CountDownTimer;
class HallMainScene;
class Image;
class Text;

/// The bar over the hall's pages: the avatar, the lives, the coins and the settings. Coins gained in the hall fly to
/// it, and its label counts them as they land.
class HallTopView final : public ViewComponent {
 public:
  /// World units between the coins and the middle, and the lives and the middle, when both are gained together.
  static constexpr float kSideBySide = 0.8f;

  void Init(const Args& args = {}) override;

  /// Where avatars and frames, gifted lives, and lives for the counter fly to.
  Ref<Node> collectTrans, addlivetran, heartIcon;
  Ref<Canvas> heartCanvas;

 private:
  void Bind(Binder& bind) override;
  void InitView();
  void ChangeTabAni(KvConst::PageType page);
  void UpdateSettingRed();
  void SetSupportRedActive();

  void SetShowData();
  void SetNowLiveLabel(int lives);
  void ShowLivesFull();
  void GainAHeart();
  void HeartContentAction();

  void SetCoin();
  void GainCoin(const Args& body);
  void StartGetCoinAni(int coins, Vec3 from, Callback<> onFinish);

  void OnClickAddLifeBtn();
  void OnClickShopOnBtn();
  void OnClickSettingBtn();

  Ref<HallMainScene> scene;
  Ref<Node> content, coinCounter, coinIcon, addCoinObj, nowLiveInfitObj, settingRedNode;
  Ref<Text> gold, nowLiveLabel;
  Ref<CountDownTimer> nextLiveTime;
  Ref<Image> head, frame;

  std::deque<GainCoinData> aniTempPos;
  /// The player has them already, but the label does not.
  int coinsInFlight = 0;
  int shownLives = 0;
};

}  // namespace tovik
