#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/views/base_window.h"
#include "player/running/callback_data.h"
#include "player/running/switch_scene_data.h"

namespace tovik {

class Canvas;
class HallCrownActivityBtn;
class MainStartWindowAdBtn;
class RedPaperTip;
class StartBooster;
class Text;

/// The window before a level, where the player chooses boosters and pays for the game: a life for a main level; for a
/// past day's side level, coins or an advertisement. It gives way to the windows that sell what is lacking, and comes
/// back after them. Its optional argument is a `std::vector<int>` of the boosters to select again.
class HallGameTipWindow : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_start_booster";

  void OnBackKey() override { OnClickCloseBtn(); }

  /// The level from which boosters can be taken into a level.
  int BoosterStartLevel() const;
  /// Whether the screen is at least twice as tall as it is wide.
  static bool IsFullPhone();
  // Nothing to show or to move at the bottom in this window; the hooks stay for templates that bind them.
  void ShowFReward() {}
  void BottomRunAction() {}

 protected:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override;

  virtual void OnClickPlayBtn() { Play(LoadingType::defaultType); }
  virtual void TryShowBannerAd();
  /// Enters the level, or offers lives if there is none; either way the window closes.
  void Play(LoadingType loading);

  bool isFailWindow = false;

 private:
  void OnCreate() override;

  // Boosters.
  bool AreBoostersUnlocked() const;
  /// The level on which the hall's guide points at the boosters.
  bool IsBoosterLesson() const;
  void Preselect(StartBooster& booster);
  void SetLevelNeed();
  void OnToggle(StartBooster& booster, bool isOn);
  void OnClickBooster(StartBooster& booster);
  /// The selected boosters, followed by `extra`.
  std::vector<int> RecoverData(std::optional<int> extra = {}) const;
  /// Opens a window of this class again, also after this one is gone.
  Callback<> Reopener(const std::vector<int>& selection = {}) const;

  void TryShowCrownIcon();
  void TryShowRedpaperTip();

  // Ways into the level.
  void ShowButtons();
  SwitchSceneData GetEventData(LoadingType loading) const;
  void EnterSideLevel(LoadingType loading);
  void EnterMainLevel(LoadingType loading);
  void OnLifeNotEnough();
  void OnClickCoinBtn();
  void OnClickAdsBtn();
  void ShowAdReward();
  void OnClickCloseBtn();
  /// The window's names in analytics: its own, of the main level's and the past day's video offers, and of a press of
  /// either offer.
  struct BINames {
    std::string_view window, mainAd, sideAd, clickAd, sideClickAd;
  };
  static constexpr BINames kStartNames{"pupop_start_booster", "pupop_start_booster_Main", "pupop_start_booster_30D",
                                       "pupop_start_booster_ClickAD", "pupop_start_booster_30D_ClickAD"};
  static constexpr BINames kFailNames{"pupop_fail", "pupop_fail_Main", "pupop_fail_30D", "pupop_fail_ClickAD",
                                      "pupop_fail_30D_ClickAD"};
  const BINames& Names() const { return isFailWindow ? kFailNames : kStartNames; }
  std::string BIName() const { return std::string(Names().window); }
  /// Of a side level's advertisement, and of the main levels' one.
  std::string SideBIName() const { return std::string(Names().sideAd); }
  std::string MainBIName() const { return std::string(Names().mainAd); }

  std::vector<Ref<StartBooster>> boosterNodes;
  Ref<Canvas> icon_item, selectboosters;
  Ref<Node> commonBtn, coinBtn, adBtn;
  Ref<MainStartWindowAdBtn> mainAdBtn;
  Ref<HallCrownActivityBtn> CrownIcon;
  Ref<Text> nowLevelLabel, coinPrice;
  /// The level at which the boosters unlock, on each locked booster.
  std::vector<Ref<Text>> unlockLevels;
  Ref<RedPaperTip> redpaperLevelObj;
  /// Silences the toggles while the window closes into a level.
  bool isNoPlay = false;
  mutable int boosterStartLevel = -1;
};

}  // namespace tovik
