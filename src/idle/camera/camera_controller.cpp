/*
 * Turns a camera root about the vertical axis and raises it as the building grows. Each frame
 * applies the automatic turn, checks the height, reads the pointer into one touch record, and acts
 * on that record. A drag turns the root directly, and its last movement becomes a flick that dies
 * away after release. The limits come last, so they hold whichever of these did the turning.
 */
#include "idle/camera/camera_controller.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "idle/model/idle_data_model.h"

namespace tovik {
namespace {

constexpr float kResetTurn = 45, kAutoDegreesPerSecond = 5, kDegreesPerScreen = 60;
constexpr float kFlickDecay = 0.97f, kSlowestFlick = 0.1f, kStillMouse = 0.1f;
constexpr float kQuarter = 0.25f, kNearlyAQuarter = 0.2499f, kFocusLead = 0.15f, kRiseSeconds = 15;

}  // namespace

TOVIK_COMPONENT(CameraController);

void CameraController::Bind(Binder& bind) {
  bind("cameraRoot", cameraRoot);
  bind("mainCamera", mainCamera);
  bind("leftLimit", leftLimit);
  bind("rightLimit", rightLimit);
}

void CameraController::OnFirstFrame() {
  touchSensitive = kDegreesPerScreen;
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

void CameraController::SetFocusHeight(float /*low*/, float high) {
  endFocus = {0, high / 2, 0};
  // Counts the rise from the bottom again, so UpdateFocus compares the progress with zero.
  focusPrecent = 0;
  rise.Kill();
  cameraRoot->SetPosition(initPosition);
  UpdateFocus();
}

void CameraController::SetLimitation(float left, float right) {
  leftLimit = left;
  rightLimit = right;
}

float CameraController::GetEulerAngleYFromCenter() const {
  const float angle = -cameraRoot->Rotation().y;
  return angle <= -180 ? angle + 360 : angle;
}

void CameraController::Turn(float degrees) {
  // Wraps the heading into -180 to 180: 170 plus 20 gives -170.
  cameraRoot->SetRotation({0, std::remainder(cameraRoot->Rotation().y + degrees, 360.f), 0});
}

void CameraController::OnUpdate() {
  if (autoRotation) Turn(kAutoDegreesPerSecond * Clock::Delta());
  UpdateFocus();
  ReadMouse();
  HandleTouch(mouseTouch);
  if (!prepos) Flick();
  const float angle = GetEulerAngleYFromCenter();
  // The angle is the root's heading negated, hence the crossed signs. With a left limit of 60, a
  // heading of 70 reads as -70 and is put back to 60.
  if (angle < -leftLimit) cameraRoot->SetRotation({0, leftLimit, 0});
  if (angle > rightLimit) cameraRoot->SetRotation({0, -rightLimit, 0});
}

void CameraController::UpdateFocus() {
  const IdleDataModel& model = IdleDataModel::Instance();
  const float progress = model.Level == model.InBuildingLevel ? model.InBuildingProgress : 1;
  // Moves only on about a quarter's change. From 0, progress 0.3 rounds to 0.25, and the lead
  // makes it 0.4 of endFocus; with a high of 20 that is 4 units up.
  if (std::abs(progress - focusPrecent) <= kNearlyAQuarter) return;
  // Halves go to the even quarter.
  focusPrecent = std::nearbyint(progress / kQuarter) * kQuarter;
  rise.Kill();
  rise = tween::Move(cameraRoot, initPosition + endFocus * (focusPrecent + kFocusLead), kRiseSeconds);
}

void CameraController::ReadMouse() {
  using Phase = MouseTouch::Phase;
  const Vec2 mouse = Input::PointerPosition();
  const TouchPhase button = Input::Touch();
  if (button == TouchPhase::Began || button == TouchPhase::Held) {
    if (prepos) {
      mouseTouch.movement = mouse - *prepos;
      mouseTouch.phase = mouseTouch.movement.Length() > kStillMouse ? Phase::Moved : Phase::Stationary;
    } else {
      mouseTouch = {Phase::Began, {}};
    }
    prepos = mouse;
    return;
  }
  // After the frame of release the movement is cleared, so HandleTouch doesn't set the flick anew
  // and it can decay.
  if (mouseTouch.phase == Phase::Ended || mouseTouch.phase == Phase::Cancelled) {
    mouseTouch.movement = {};
    return;
  }
  if (mouse.x < 0 || mouse.x > Screen::Width()) {
    // Keeps the movement of the last held frame, so leaving the screen sideways can still flick.
    mouseTouch.phase = Phase::Cancelled;
  } else {
    mouseTouch.phase = Phase::Ended;
    if (prepos) mouseTouch.movement = mouse - *prepos;
  }
  // An empty prepos lets Flick run, and makes the next press count as Began.
  prepos.reset();
}

void CameraController::HandleTouch(const MouseTouch& touch) {
  using Phase = MouseTouch::Phase;
  const float across = touch.movement.x / Screen::Width();
  switch (touch.phase) {
    case Phase::Began:
      rotatevalue = 0;
      // A press for which PressHit is true doesn't turn the camera, however far it is dragged.
      _touchbegin = !Input::PressHit();
      break;
    case Phase::Moved:
      if (_touchbegin) Turn(across * touchSensitive);
      break;
    case Phase::Stationary:
      break;
    case Phase::Ended:
      if (touch.movement != Vec2{} && !Input::IsPointerOverInterface()) rotatevalue = across * touchSensitive;
      _touchbegin = false;
      break;
    case Phase::Cancelled:
      if (touch.movement != Vec2{} && !Input::IsPointerOverInterface()) rotatevalue = across * kDegreesPerScreen;
      _touchbegin = false;
      break;
  }
}

void CameraController::Flick() {
  if (std::abs(rotatevalue) <= kSlowestFlick) {
    rotatevalue = 0;
    return;
  }
  Turn(rotatevalue);
  // Decays by frame, not by time: a flick of 3 degrees goes on to 2.91, and stops after about 112
  // frames.
  rotatevalue *= kFlickDecay;
}

}  // namespace tovik
