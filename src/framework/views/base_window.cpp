/*
 * Runs a popup from showing to closing. A showing places the node, may close the window on top,
 * takes the top place if it is `Normal`, sets up both masks, lets the subclass fill itself in
 * through `OnShow`, and then plays an animation that leads to `OnShowFinish`. Closing gives the
 * top place to a window still open, calls `OnClose`, and ends by destroying or hiding the node.
 * `isShown` links the two halves, and the static `topWindow` is shared by all windows.
 */
#include "framework/views/base_window.h"

#include <algorithm>
#include <vector>

#include "engine/render/drawable.h"
#include "framework/helpers/global_func.h"
#include "framework/views/view_helper.h"

namespace tovik {
namespace {

constexpr Vec2 kBackdropSize{2048, 2048};
/// Covers the canvas at any aspect, also while the window is scaled down or moved.
constexpr Vec2 kScreenMaskSize{8192, 8192};
constexpr float kSlideEndX = -165;
constexpr float kSlideSeconds = 1;

// As first sibling the piece is drawn before the window's other children and so lies behind them.
// Of two pieces, the one added later lies further back.
Ref<Node> AddBehindContent(std::string_view piece, Ref<Node> window) {
  const Ref<Node> added = Instantiate(piece, window);
  added->SetAsFirstSibling();
  return added;
}

}  // namespace

void BaseWindow::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("autoRelease", autoRelease);
  bind("isDock", isDock);
  bind("isHideOther", isHideOther);
  bind("canCloseBySys", canCloseBySys);
  bind("mask", mask);
  bind("maskAniTime", maskAniTime);
  bind("scaleAniTime", scaleAniTime);
  bind("scaleEaseType", scaleEaseType);
  bind("scaleScope", scaleScope);
  bind.Setter<std::string>("startVec", [&](const std::string& text) { startVec = ParseScale(text); });
  bind.Setter<std::string>("endVec", [&](const std::string& text) { endVec = ParseScale(text); });
  bind.Enum("touchMode", touchMode, {"None", "Window", "Screen"});
  bind.Enum("windowAnimation", windowAnimation, {"None", "Scale", "Fade", "MoveFromLeft", "MoveToRight"});
  bind.Enum("windowType", windowType, {"Normal", "Modal", "Float"});
  bind("zorder", zorder);
  bind("Close", &BaseWindow::Close);
  bind("OnClickReturnBtn", &BaseWindow::OnClickReturnBtn);
}

void BaseWindow::Init(const Args& args) {
  ViewComponent::Init(args);
  isInit = true;
}

void BaseWindow::Show(const Args& args) {
  // An override of `Init` need not call the base to be run only once.
  isInit = true;
  node->SetSiblingIndex(zorder != 0 ? zorder : kLastSibling);
  // Has to run before `topWindow` is replaced below, since the window to close is the one that it
  // still names.
  if (isHideOther) CloseCoveredWindow();
  if (windowType == WindowType::Normal) topWindow = this;
  ChangeTouchMode(touchMode);
  ChangeMask(mask);
  // What a showing listens to lasts until the next one, which sets it up afresh: a window shown again listens once.
  for (const std::string& name : std::exchange(showListeners, {})) RemoveListener(name, this);
  // With notice A heard since `Init` and B first heard in `OnShow`, only B goes into
  // `showListeners`, so the next showing drops B and leaves A alone.
  const std::vector<std::string> before = EventManager::Instance().NamesOf(this);
  OnShow(args);
  for (std::string& name : EventManager::Instance().NamesOf(this)) {
    if (std::ranges::find(before, name) == before.end()) showListeners.push_back(std::move(name));
  }
  // The flag changes only here, so `ChangeMask` and `OnShow` above still saw whether the window
  // was showing before this call.
  if (std::exchange(isShown, true)) {
    OnShowFinish();
  } else {
    PlayShowAnimation();
  }
  openTime = std::to_string(GlobalFunc::GetTimeStamp());
}

Ref<BaseWindow> BaseWindow::UncoveredWindow() {
  const std::vector<Ref<BaseWindow>> open = ViewHelper::OpenWindows();
  const auto covered = std::ranges::find_if(open.rbegin(), open.rend(), [](Ref<BaseWindow> window) {
    return window->windowType == WindowType::Normal && !window->isDock && window->isShown;
  });
  return covered == open.rend() ? nullptr : *covered;
}

void BaseWindow::CloseCoveredWindow() {
  const Ref<BaseWindow> top = topWindow;
  // Compared by class name, so popping up the class that is on top already does not close it
  // first.
  if (!top || top->TypeName() == TypeName()) return;
  if (!top->isDock && top->windowType == WindowType::Normal && top->isShown) top->Close();
}

void BaseWindow::ChangeTouchMode(TouchMode mode) {
  touchMode = mode;
  // The mask is made when a mode first needs it. Once it exists, `None` only hides it.
  if (!touchMask) {
    if (mode == TouchMode::None) return;
    touchMask = AddBehindContent("framework/touchMask", node);
  }
  touchMask->SetActive(mode != TouchMode::None);
  touchMask->SetSize(mode == TouchMode::Window ? node->Size() : kScreenMaskSize);
}

void BaseWindow::ChangeMask(float opacity) {
  mask = opacity;
  if (!windowMask) {
    if (opacity <= 0) return;
    windowMask = AddBehindContent("framework/windowMask", node)->Get<Drawable>();
    windowMask->node->SetSize(kBackdropSize);
  }
  // With a fade, a new showing starts from a clear backdrop that `PlayShowAnimation` brings up. A
  // window that is showing already keeps its present opacity.
  if (opacity <= 0 || maskAniTime <= 0) {
    windowMask->SetAlpha(std::max(opacity, 0.f));
  } else if (!isShown) {
    windowMask->SetAlpha(0);
  }
}

void BaseWindow::PlayShowAnimation() {
  switch (windowAnimation) {
    case WindowAnimation::None:
      OnShowFinish();
      break;
    case WindowAnimation::Scale:
      // A scale tween left from an earlier showing would go on writing the scale that is set on
      // the next line.
      tweener.Kill();
      node->SetScale(startVec);
      tweener = tween::Scale(node, endVec, scaleAniTime).SetEase(scaleEaseType, scaleScope);
      tweener.OnComplete(this, [this] { OnShowFinish(); });
      break;
    case WindowAnimation::MoveFromLeft:
      MoveFromLeft();
      break;
    case WindowAnimation::MoveToRight:
      SlideContentIn();
      break;
    case WindowAnimation::Fade:
      break;
  }
  if (windowMask && mask > 0 && maskAniTime > 0) tween::Fade(windowMask, mask, maskAniTime);
}

void BaseWindow::SlideContentIn() {
  const Ref<Node> content = node->Find("content");
  // The start is one parent width left of the node's own x: with x at 0 and a parent 1080 wide,
  // the content goes from -1080 to -165. The template must have a child named "content".
  content->SetLocalX(node->LocalPosition().x - node->Parent()->Size().x);
  tween::LocalMoveX(content, kSlideEndX, kSlideSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
    OnShowFinish();
  });
}

void BaseWindow::Close() {
  const bool wasOnTop = topWindow == Ref(this);
  if (wasOnTop) topWindow = nullptr;
  // A second call stops here, so `OnClose` runs once for each showing.
  if (!std::exchange(isShown, false)) return;
  // The window that it covered is on top again, so that the back key closes that one next.
  if (wasOnTop) topWindow = UncoveredWindow();
  OnClose();
  // A closing hook may pop this very window up again, as the hall's queue does with two rewards in a row.
  if (!isShown) PlayHideAnimation();
}

void BaseWindow::PlayHideAnimation() {
  // If `OnHideFinish` shows the window again, `isShown` goes from false to true, and the window
  // must then be neither destroyed nor hidden.
  const bool wasShown = isShown;
  tweener.Kill();
  OnHideFinish();
  if (isShown && !wasShown) return;
  if (autoRelease) {
    ViewHelper::RemoveWindow(this);
    node->Destroy();
  } else {
    node->SetActive(false);
  }
}

void BaseWindow::OnBackKey() {
  if (canCloseBySys) {
    Close();
  } else {
    OnClickReturnBtn();
  }
}

}  // namespace tovik
