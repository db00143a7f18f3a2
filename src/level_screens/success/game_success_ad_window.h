#pragma once

#include "level_screens/success/game_success_window.h"

namespace tovik {

class Image;

/// The success window with a feed advertisement above the result. Its buttons appear after three seconds.
class GameSuccessAdWindow final : public GameSuccessWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_gq_start_ad";

  GameSuccessAdWindow() : GameSuccessWindow({kName, kName, "success_ad_jigsaw_"}) {}

 private:
  static constexpr std::string_view kName = "GameSuccessAdWindow";

  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void SetTovikDanceMoveAni() override;
  void StartShowContent() override;

  void LoadFeedAd();
  /// The feed advertisement is shown: it counts toward the day's showings.
  void OnPlayInfoAdSuccess();
  void OnPlayInfoAdFail();
  void StartCountdown();

  Ref<Node> adFrame, tovikImage, closeBtn, continueBtn, countdown;
  Ref<Text> closeBtntext;
  Ref<Image> closeBtnMask;
};

}  // namespace tovik
