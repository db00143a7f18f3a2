#pragma once

#include "framework/constants/skin_codes.h"
#include "framework/framework.h"

namespace tovik {

class AudioSource;
class BrushReward;
class RedPaperTip;
class Text;

/// What the two success windows share. Opened with true, it lets the mascot dance over the running bonus until
/// "NOTICE_SHOW_SUCCESS_WINDOW_UI". Showing its content records the win; its button leads on, once.
class GameSuccessWindow : public BaseWindow {
 public:
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  void OnClickContinueBtn();
  /// Only once the result has been on view for a while, so that a slip of the thumb does not leave it unseen.
  void OnBackKey() override;

 protected:
  /// How a variant is called in analytics.
  struct Names {
    std::string_view window, adClick, jigsawPrefix;
  };

  explicit GameSuccessWindow(Names names) : names(names) {}

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;
  /// Takes the mascot out of the content's way.
  virtual void SetTovikDanceMoveAni() = 0;
  virtual void StartShowContent();

  Ref<Node> tovikDanceTrans, endTrans;
  Ref<AudioSource> sound;
  /// The game time when the variant with the feed advertisement showed its result; the other keeps it far ahead.
  double time0 = 1000000;

 private:
  void StartDance();
  void MoveDanceAniAndShowUI();
  void SetFinishState();
  void SetNowStarCount(int count);
  void LightStar(int slot);
  /// Lights the star that an advertisement has added to the result's `starCount` stars.
  void PlayStarAni(int starCount);
  void CheckMianAdCanShow(int starCount);
  void OnClickAdsBtn();
  void AddExtraStar();
  void PlayInsertVideo();
  void Continue();
  /// At the bottom, once the content shows.
  void TryShowBannerAd();
  void TryShowRedpaperTip();

  /// The clip by which a star drops into its place.
  static constexpr std::string_view UIeffect_SettlementBox_star3_Hash = "UIeffect_SettlementBox_star3";

  Names names;
  Ref<Node> bgImage, content, cheer, startTrans, midTrans, mainAdObj;
  Ref<Text> scoreLabel, levelLabel;
  /// Left, right, middle.
  std::vector<Ref<Node>> stars;
  Ref<BrushReward> brushes;
  Ref<RedPaperTip> redpaperTip;
  bool hasPressedContinue = false;
};

}  // namespace tovik
