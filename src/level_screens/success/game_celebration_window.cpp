/*
 * Runs a timed chain: the backdrop fades in, sound and fireworks start, an end animation plays,
 * and the win is recorded. If a success window is already open, it closes at once and records
 * nothing itself.
 */
#include "level_screens/facade/game_facade.h"
#include "level_screens/success/game_success_ad_window.h"
#include "level_screens/success/game_success_dance_window.h"
#include "level_screens/win/finish_record.h"
#include "level_screens/win/win_sequence.h"

namespace tovik {

/// A short display of fireworks that ends by recording the win. It gives way to a success window that is open.
class GameCelebrationWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/gk_celebration";

 private:
  static constexpr float kFadeTime = 0.2f, kBackdropAlpha = 0.8f, kFireworksTime = 1;
  static constexpr std::string_view kSound = "stg_celebration";

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("fireworks", fireworks);
    bind("image", image);
    bind("ske", ske);
  }

  void OnShowFinish() override {
    // Set ahead of the check below, so the win sequence sees it even when this window gives way.
    GameFacade::InstanceScene->Topic<WinSequence>().isOpenSuccWin = true;
    if (IsWindowOpen<GameSuccessDanceWindow>() || IsWindowOpen<GameSuccessAdWindow>()) return Close();
    tween::FadeGroup(image, kBackdropAlpha, kFadeTime);
    After(kFadeTime, [this] {
      GameSetting::PlayEffect(kSound);
      fireworks->SetActive(true);
      // This delay starts after the fade, so the end animation begins about 1.2 seconds after the
      // window has been shown.
      After(kFireworksTime, [this] { ske->Play("end", this, [this] { Finish(); }); });
    });
  }

  void Finish() {
    Close();
    if (GameFacade::InstanceScene) GameFacade::InstanceScene->Topic<FinishRecord>().GameFinish();
  }

  void OnClose() override {
    // The fade is stopped before the alpha is reset, as a running tween would write over the 0.
    tween::Kill(image);
    image->SetAlpha(0);
    ske->Stop();
    GameSetting::StopSound(kSound);
  }

  Ref<Node> fireworks, image;
  Ref<Animator> ske;
};

TOVIK_WINDOW(GameCelebrationWindow);

}  // namespace tovik
