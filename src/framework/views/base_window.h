#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "framework/views/view_component.h"

namespace tovik {

enum class TouchMode { None, Window, Screen };
enum class WindowAnimation { None, Scale, Fade, MoveFromLeft, MoveToRight };
/// Only a `Normal` window becomes the top window. A `Float` one is never registered, so each popup makes a new one.
enum class WindowType { Normal, Modal, Float };

/// The base of every popup. A class names its template in `resourceFile` and registers with `TOVIK_WINDOW`; there is
/// one object of it at a time, opened with `PopupWindow`.
class BaseWindow : public ViewComponent {
 public:
  static constexpr std::string_view resourceSkin{};

  /// The `Normal` window shown last, unless it has closed since, even if another is still open beneath it.
  static inline Ref<BaseWindow> topWindow;

  /// Before the first showing only.
  void Init(const Args& args = {}) override;
  /// For the factory, on every popup.
  void Show(const Args& args);
  virtual void Close();
  /// Does nothing unless overridden.
  virtual void OnClickReturnBtn() {}
  /// Closes the window, or presses its return button when `canCloseBySys` is off.
  virtual void OnBackKey();

  bool IsShow() const { return isShown; }
  bool IsInit() const { return isInit; }
  void ChangeTouchMode(TouchMode mode);
  void ChangeMask(float opacity);

  // Each of these is also a template attribute.

  /// Closing destroys the window; otherwise it is hidden, keeps its listeners and is reused.
  bool autoRelease = true;
  /// Never closed by another window's `isHideOther`.
  bool isDock = false;
  /// Showing this window closes the top window.
  bool isHideOther = false;
  bool canCloseBySys = true;
  /// The opacity of the black backdrop, and how long it takes to fade in.
  float mask = 0, maskAniTime = 0;
  float scaleAniTime = 0.8f;
  Ease scaleEaseType = Ease::OutElastic;
  /// The ease's amplitude.
  float scaleScope = 2;
  Vec3 startVec{0.98, 0.98, 1}, endVec{1, 1, 1};
  TouchMode touchMode = TouchMode::Screen;
  WindowAnimation windowAnimation = WindowAnimation::Scale;
  WindowType windowType = WindowType::Normal;
  /// The place among the siblings; 0 stands for the last.
  int zorder = 0;

  /// The local time stamp of the last showing, for analytics.
  std::string openTime = "0";

 protected:
  /// Also binds the handlers "Close" and "OnClickReturnBtn".
  void Bind(Binder& bind) override;

  virtual void PlayShowAnimation();
  /// Finishes closing at once. An override with an animation calls it when that has ended.
  virtual void PlayHideAnimation();
  /// On every popup, also of a window that is showing already.
  virtual void OnShow(const Args&) {}
  /// A shown window starts closing.
  virtual void OnClose() {}
  /// The show animation has ended, or the window was shown again while showing.
  virtual void OnShowFinish() {}
  /// The whole of that show animation, `OnShowFinish` included.
  virtual void MoveFromLeft() {}
  virtual void OnHideFinish() {}

  bool isShown = false;
  Tween tweener;
  Ref<Node> touchMask;
  Ref<Drawable> windowMask;

 private:
  void CloseCoveredWindow();
  /// The frontmost window still showing that can be on top, a docked one aside.
  static Ref<BaseWindow> UncoveredWindow();
  void SlideContentIn();

  bool isInit = false;
  /// The notices that the last showing began to listen to.
  std::vector<std::string> showListeners;
};

}  // namespace tovik
