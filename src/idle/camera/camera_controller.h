#pragma once

#include "engine/engine.h"

namespace tovik {

/// Moves the view of the site. The camera hangs under a root that stands over the building: a drag turns the root, a
/// flick lets it coast, and it rises by quarters as the building grows.
class CameraController final : public Component {
 public:
  /// Back to the first view, wherever the root has been turned to.
  void ResetToDefault();
  /// Of the building's highest part.
  void SetFocusHeight(float high);
  /// The root's turn away from its zero heading, in (-180, 180].
  float GetEulerAngleYFromCenter() const;

  /// Turns slowly by itself.
  bool autoRotation = false;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnUpdate() override;

  void Turn(float degrees);
  void UpdateFocus();
  void HandleTouch();

  Ref<Node> cameraRoot, mainCamera;
  /// How far the root may turn to either side.
  float leftLimit = 180, rightLimit = 180;

  Vec3 initPosition, initCameraPosition, initCameraRotation;
  Vec3 endFocus;
  /// The progress, in quarters, that the root's height follows.
  float focusPrecent = 0;
  Tween rise;

  /// Degrees a frame, left from a flick.
  float rotatevalue = 0;
  float previousX = 0;
  /// The drag began outside the interface.
  bool touchBegin = false;
};

}  // namespace tovik
