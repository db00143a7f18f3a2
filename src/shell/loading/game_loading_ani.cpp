#include "engine/ui/text.h"
#include "shell/loading/game_loading_scene.h"

namespace tovik {

/// Passes the events of a curtain's clips on to the loading screen, and fades its caption in.
class GameLoadingAni final : public Component {
  static constexpr float kBackImageTime = 1, kTextFadeTime = 0.75f;

  void Bind(Binder& bind) override {
    bind.Optional("text", text);
    bind.Optional("ImageBack", ImageBack);
    bind("TextShow", &GameLoadingAni::TextShow);
    bind("LoadingEnter", &GameLoadingAni::LoadingEnter);
    bind("LoadingExit", &GameLoadingAni::LoadingExit);
  }

  void OnFirstFrame() override {
    if (!ImageBack) return;
    Timer::Register(
        {.duration = kBackImageTime, .owner = this, .onComplete = [this] { LoadingEnter(); }, .canCancelByAll = false});
  }

  void OnEnable() override {
    if (!text) return;
    tween::Kill(text);
    text->SetAlpha(0);
  }

  void TextShow() {
    if (text) tween::Fade(text, 1, kTextFadeTime);
  }
  void LoadingEnter() { GameLoadingScene::Instance().DoLoading(); }
  void LoadingExit() { GameLoadingScene::Instance().CloseAniEvent(); }

  Ref<Text> text;
  /// With such a picture, loading starts after a fixed time and needs no event.
  Ref<Node> ImageBack;
};

TOVIK_COMPONENT(GameLoadingAni);

}  // namespace tovik
