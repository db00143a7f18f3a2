/*
 * Scales a background to cover the screen, on creation and again after each resize. The camera is
 * only a condition: without one, Fit leaves the size alone.
 */
#include "framework/screen/bg_sizer.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "framework/screen/camera_helper.h"

namespace tovik {

TOVIK_COMPONENT(BgSizer);

void BgSizer::OnCreate() {
  _mainCamera = Camera::InUse();
  if (const Ref<Node> named = Scene::Find("Main Camera"); !_mainCamera && named) _mainCamera = named->Get<Camera>();
  _rectTransform = node;
  // Taken before the first Fit, so that each resize scales the design size and not the last
  // result.
  designedSize = _rectTransform->Size();
  Fit();
  Screen::OnResize().Add(this, [this] { Fit(); });
}

void BgSizer::Fit() {
  if (!_mainCamera) return;
  // A 720 by 1600 screen scales by 1600 / 1280 = 1.25.
  _rectTransform->SetSize(designedSize * (CameraHelper::IsLongerThan16x9()
                                              ? Screen::Height() / CameraHelper::BaseHeight
                                              : Screen::Width() / CameraHelper::BaseWidth));
}

}  // namespace tovik
