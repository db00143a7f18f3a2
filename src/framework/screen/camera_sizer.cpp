/*
 * Fits the camera to a level so that the view is at least DesiredWidth wide and at least as high
 * as that width plus both panels. Fit runs on creation and after each resize: it sets the camera,
 * passes it and the centre height to CameraHelper, then scales the background. DesiredWidth is a
 * divisor, so it must not be 0.
 */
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
  bind("desiredWidth", DesiredWidth);
  bind("heightOfBottomPanel", HeightOfBottomPanel);
  bind("heightOfTopPanel", HeightOfTopPanel);
  bind.Optional("scaledBackground", CurrentBackgroundSpriteRenderer);
  bind("backgroundScaleToFitWidth", BackgroundScaleToFitWidth);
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
      (DesiredWidth + HeightOfTopPanel + HeightOfBottomPanel + (CameraHelper::IsIpad() ? kTabletExtraHeight : 0)) / 2;
  // With DesiredWidth 9, panels of 5 in all and aspect 0.5625, size is 7 and the scale 14 * 0.5625
  // / 9 = 0.875. That is below 1, so size becomes 9 / 1.125 = 8.
  CurrentScale = 2 * size * aspect / DesiredWidth;
  // Too narrow for the panels' height: the width decides.
  if (CurrentScale < 1) size = DesiredWidth / (2 * aspect);
  // Must come before the steps below, since CameraHelper's Height and Width are worked out from
  // the half height set here.
  Camera::SetHalfHeight(size);
  CameraHelper::CurrentCamera = Camera::InUse();
  CameraHelper::SetHeightOfCenterPanel(CameraHelper::Height() -
                                       (HeightOfBottomPanel + HeightOfTopPanel) * CurrentScale);
  ScalebackgroundSprite();
}

void CameraSizer::ScalebackgroundSprite() {
  if (!CurrentBackgroundSpriteRenderer) return;
  const float span = BackgroundScaleToFitWidth ? CameraHelper::Width() : CameraHelper::Height();
  // A span of 9 units gives 9 * 100 / 720 = 1.25.
  CurrentBackgroundSpriteRenderer->SetScale(span * kBackgroundPixelsPerUnit / CameraHelper::BaseWidth);
  if (BackgroundScaleToFitWidth && CameraHelper::IsLongerThan16x9())
    CurrentBackgroundSpriteRenderer->SetLocalY(kLongScreenBackgroundY);
}

}  // namespace tovik
