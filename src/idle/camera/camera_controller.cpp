#include "idle/camera/camera_controller.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "idle/model/idle_data_model.h"

namespace tovik {
namespace {

constexpr float kResetTurn = 45, kAutoDegreesPerSecond = 5, kDegreesPerScreen = 60;
constexpr float kFlickDecay = 0.97f, kSlowestFlick = 0.1f;
constexpr float kQuarter = 0.25f, kNearlyAQuarter = 0.2499f, kFocusLead = 0.15f, kRiseSeconds = 15;

}  // namespace

TOVIK_COMPONENT(CameraController);

void CameraController::Bind(Binder& bind) {
  bind("cameraRoot", cameraRoot);
  bind("mainCamera", mainCamera);
  bind("leftLimit", leftLimit);
  bind("rightLimit", rightLimit);
}

void CameraController::OnCreate() {
  initPosition = cameraRoot->Position();
  initCameraPosition = mainCamera->Position();
  // The root only ever turns about the vertical axis, which is the last of a node's three turns.
  initCameraRotation = mainCamera->Rotation() + cameraRoot->Rotation();
  Turn(kResetTurn);
}

void CameraController::ResetToDefault() {
  cameraRoot->SetPosition(initPosition);
  mainCamera->SetPosition(initCameraPosition);
  mainCamera->SetRotation(initCameraRotation - cameraRoot->Rotation());
  Turn(kResetTurn);
}

void CameraController::SetFocusHeight(float high) {
  endFocus = {0, high / 2, 0};
  focusPrecent = 0;
  rise.Kill();
  cameraRoot->SetPosition(initPosition);
  UpdateFocus();
}

float CameraController::GetEulerAngleYFromCenter() const {
  const float angle = -cameraRoot->Rotation().y;
  return angle <= -180 ? angle + 360 : angle;
}

void CameraController::Turn(float degrees) {
  cameraRoot->SetRotation({0, std::remainder(cameraRoot->Rotation().y + degrees, 360.f), 0});
}

void CameraController::OnUpdate() {
  if (autoRotation) Turn(kAutoDegreesPerSecond * Clock::Delta());
  UpdateFocus();
  HandleTouch();
  const float angle = GetEulerAngleYFromCenter();
  Turn(angle - std::clamp(angle, -leftLimit, rightLimit));
}

void CameraController::UpdateFocus() {
  const IdleDataModel& model = IdleDataModel::Instance();
  const float progress = model.Level == model.InBuildingLevel ? model.InBuildingProgress : 1;
  if (std::abs(progress - focusPrecent) <= kNearlyAQuarter) return;
  focusPrecent = std::nearbyint(progress / kQuarter) * kQuarter;
  rise.Kill();
  rise = tween::Move(cameraRoot, initPosition + endFocus * (focusPrecent + kFocusLead), kRiseSeconds);
}

void CameraController::HandleTouch() {
  const float x = Input::PointerPosition().x;
  const float degrees = (x - std::exchange(previousX, x)) * kDegreesPerScreen / Screen::Width();
  switch (Input::Touch()) {
    case TouchPhase::Began:
      rotatevalue = 0;
      touchBegin = !Input::IsPointerOverInterface();
      return;
    case TouchPhase::Held:
      if (touchBegin) Turn(degrees);
      return;
    case TouchPhase::Ended:
      if (std::exchange(touchBegin, false) && !Input::IsPointerOverInterface()) rotatevalue = degrees;
      break;
    case TouchPhase::None:
      break;
  }
  if (std::abs(rotatevalue) <= kSlowestFlick) rotatevalue = 0;
  Turn(rotatevalue);
  rotatevalue *= kFlickDecay;
}

}  // namespace tovik
