#include "framework/screen/camera_sizer.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/screen/camera_helper.h"

namespace tovik {
namespace {

constexpr float kTabletExtraHeight = 4.5f;
constexpr float kBackgroundPixelsPerUnit = 100;
constexpr float kLongScreenBackgroundY = -0.2f;

}  // namespace

TOVIK_COMPONENT(CameraSizer);

void CameraSizer::Bind(Binder& bind) {
  bind("desiredWidth", desiredWidth);
  bind("heightOfBottomPanel", heightOfBottomPanel);
  bind("heightOfTopPanel", heightOfTopPanel);
  bind.Optional("scaledBackground", CurrentBackgroundSpriteRenderer);
  bind("backgroundScaleToFitWidth", backgroundScaleToFitWidth);
  bind("shouldUseTopOffsetForIphoneX", ShouldUseTopOffsetForIphoneX);
  bind("shouldUseBottomOffsetForIphoneX", ShouldUseBottomOffsetForIphoneX);
  bind("changeBackgroundPosition", ChangeBackgroundPosition);
}

void CameraSizer::OnCreate() {
  CurrentMainCamera = node;
  Fit();
  Screen::OnResize().Add(this, [this] { Fit(); });
}

void CameraSizer::Fit() {
  const float aspect = CameraHelper::Aspect();
  float size =
      (desiredWidth + heightOfTopPanel + heightOfBottomPanel + (CameraHelper::IsIpad() ? kTabletExtraHeight : 0)) / 2;
  currentScale = 2 * size * aspect / desiredWidth;
  // Too narrow for the panels' height: the width decides.
  if (currentScale < 1) size = desiredWidth / (2 * aspect);
  Camera::SetHalfHeight(size);
  CameraHelper::SetHeightOfCenterPanel(CameraHelper::Height() -
                                       (heightOfBottomPanel + heightOfTopPanel) * currentScale);
  if (CurrentBackgroundSpriteRenderer) ScaleBackgroundSprite();
}

void CameraSizer::ScaleBackgroundSprite() {
  const float span = backgroundScaleToFitWidth ? CameraHelper::Width() : CameraHelper::Height();
  CurrentBackgroundSpriteRenderer->SetScale(span * kBackgroundPixelsPerUnit / CameraHelper::BaseWidth);
  if (backgroundScaleToFitWidth && CameraHelper::IsLongerThan16x9())
    CurrentBackgroundSpriteRenderer->SetLocalY(kLongScreenBackgroundY);
}

}  // namespace tovik
