#pragma once

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "player/running/switch_scene_data.h"
#include "shell/loading/loading_element.h"

namespace tovik {

/// The one loading screen, through which every switch between the hall, a level and the builder goes. It covers the
/// screen, runs the request's action, and uncovers when that calls `Close`; then it sends "NOTICE_LOADING_FINISH".
///
/// A request during a switch replaces the one being served while the screen is still covering. Later it is dropped if
/// it goes the same way, and otherwise waits; only the last one waits.
class GameLoadingScene final : public Component {
 public:
  enum class loadingSceneStatus { none, enterring, loading, closing, Build };
  using Status = loadingSceneStatus;

  /// Made on first use, and kept across scenes.
  static GameLoadingScene& Instance();

  // The usual requests.
  static void ShowGame(const SwitchSceneData& data) {
    Instance().Show({kNoOwner, [] { Instance().GoToGame(); }}, data);
  }
  static void ShowHall(const SwitchSceneData& data) {
    Instance().Show({kNoOwner, [] { Instance().GoToHall(); }}, data);
  }
  /// From the hall to the builder, and back.
  static void SetBuild();
  static void ReturnFromBuild();
  /// The builder's way in, which it sets as the program starts: replaces the scene and calls `finish` when it is ready.
  static inline void (*startIdle)(const Callback<>& finish) = nullptr;

  void Show(const Callback<>& showEnd, const SwitchSceneData& data);
  /// The new scene is ready.
  void Close();
  /// Abandons the switch and vanishes.
  void ForceHide();
  Status GetStatus() const { return _status; }

  /// The curtain has covered the screen; it has uncovered it.
  void DoLoading();
  void CloseAniEvent();

 private:
  void Bind(Binder& bind) override;

  void GoToHall();
  void GoToGame();
  void GoToIdle();
  void OnBuildFinish() { GoToIdle(); }
  Callback<> Closer() {
    return {kNoOwner, [] { Instance().Close(); }};
  }

  void ShowBuild(Callback<> showEnd);
  void Serve(Callback<> showEnd, const SwitchSceneData& data);
  void Refresh(Callback<> showEnd, const SwitchSceneData& data);
  /// The builder's curtain while the screen goes to or from the builder, the ordinary one otherwise.
  void ChooseCurtain();
  /// Shows that curtain alone, playing that clip.
  void DrawCurtain(Ref<Animator> curtain, std::string_view clip);
  /// Chooses the picture for `enterData` and brings it in.
  void ShowLoading();
  /// Makes the picture of the next switch ready, hidden, once the player is past the first levels.
  void PreLoad();

  void OnCreate() override;

  static inline Ref<GameLoadingScene> _instance;
  /// `bg` is whichever of the two is in use.
  Ref<Animator> bgNormal, bgBuild, bg;
  Ref<Node> elements;
  /// The overlay's own canvas, which draws it above everything.
  Ref<Canvas> _canvasGroup;
  /// The picture in front of the curtain, and a hidden one made ready for the next switch.
  Ref<LoadingElement> currnetShow, nextShow;

  Status _status = Status::none;
  SwitchSceneData enterData;
  Callback<> showEndCal, _waitForRefresh;
  bool isLogin = false;
  /// The player's level when the picture for entering a level was last chosen.
  int level = 0;
};

}  // namespace tovik
