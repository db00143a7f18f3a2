#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/framework.h"

namespace tovik {

/// The switches for music and sound and the way out of the level, which unfold from the settings button. Its optional
/// argument is that button's position in the world.
class GameSetWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/gk_setting";
  static constexpr std::string_view resourceSkin = "ViewSkin";

 private:
  static constexpr float kFoldedScale = 0.2f, kPopStep = 0.1f;

  void Bind(Binder& bind) override;
  void OnFirstFrame() override;
  void OnShow(const Args& args) override;

  void ShowSwitches();
  void OnClickMusicbtn();
  void OnClickSoundBtn();
  /// The panel folds away behind the question: a player who stays is back at the board, whose next tap would
  /// otherwise only fold the panel.
  void OnClickExitBtn() {
    PopupWindow("GameQuitWindow");
    onClickSetBtn();
  }
  void onClickSetBtn();
  /// Keeps the switches; each switch also keeps itself when it is pressed.
  void onDestroy() { GameSetting::save(); }

  Ref<Node> setBtn, content, noMusic, noEffect;
  std::vector<Ref<Node>> btns;
  float actionTime = 0.2f;
};

TOVIK_WINDOW(GameSetWindow);

void GameSetWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("setBtn", setBtn);
  bind("content", content);
  bind.Children("btns", btns);
  bind("noMusic", noMusic);
  bind("noEffect", noEffect);
  bind("actionTime", actionTime);
  bind("OnClickMusicbtn", &GameSetWindow::OnClickMusicbtn);
  bind("OnClickSoundBtn", &GameSetWindow::OnClickSoundBtn);
  bind("OnClickExitBtn", &GameSetWindow::OnClickExitBtn);
  bind("onClickSetBtn", &GameSetWindow::onClickSetBtn);
  bind("onDestroy", &GameSetWindow::onDestroy);
}

void GameSetWindow::OnFirstFrame() {
  content->SetScale(kFoldedScale);
  tween::Scale(content, 1.f, actionTime);
  float delay = 0;
  for (const Ref<Node> button : btns) {
    button->SetScale({0, 0});
    const Tween pop = tween::Sequence().SetDelay(delay).OnComplete(this, [button] { button->SetScale(1); });
    for (const Vec3 shape : {Vec3(1, 0.7, 1), Vec3(0.7, 1, 1), Vec3(1, 0.9, 1)}) {
      pop.Append(tween::Scale(button, shape, kPopStep));
    }
    delay += kPopStep;
  }
}

void GameSetWindow::OnShow(const Args& args) {
  if (args.Has(0)) setBtn->SetPosition(args.Get<Vec3>());
  ShowSwitches();
  // Given up from here, the level is over, and the column must not stand beside its result.
  Listen(NOTICE_GAME_FINISH, [this] { Close(); });
}

void GameSetWindow::ShowSwitches() {
  noMusic->SetActive(!GameSetting::isMusic);
  noEffect->SetActive(!GameSetting::isEffect);
}

void GameSetWindow::OnClickMusicbtn() {
  GameSetting::SetMusicState(!GameSetting::isMusic);
  ShowSwitches();
  GameSetting::save();
}

void GameSetWindow::OnClickSoundBtn() {
  GameSetting::isEffect = !GameSetting::isEffect;
  ShowSwitches();
  SendNotification(NOTICE_SOUND_EFFECT_SWITCH_CHANGE, GameSetting::isEffect);
  GameSetting::save();
}

void GameSetWindow::onClickSetBtn() {
  tween::Kill(content);
  tween::Scale(content, kFoldedScale, actionTime).OnComplete(this, [this] { Close(); });
}

}  // namespace tovik
