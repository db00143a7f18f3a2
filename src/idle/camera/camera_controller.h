#pragma once

#include "engine/engine.h"

namespace tovik {

/// Moves the view of the site. The camera hangs under a root that stands over the building: a drag turns the root, a
/// flick lets it coast, and it rises by quarters as the building grows.
class CameraController final : public Component {
 public:
  /// Back to the first view, wherever the root has been turned to.
  void ResetToDefault();
  /// Of the building's lowest and highest part; the root follows half the highest as the building grows.
  void SetFocusHeight(float low, float high);
  /// How far the root may turn to either side of its zero heading; 180 is no limit.
  void SetLimitation(float left, float right);
  /// The root's turn away from its zero heading, in (-180, 180].
  float GetEulerAngleYFromCenter() const;

  /// Turns slowly by itself.
  bool autoRotation = false;

 private:
  /// The one touch a mouse makes: its phase and its movement since the frame before.
  struct MouseTouch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled } phase = Phase::Ended;
    Vec2 movement;
  };

  void Bind(Binder& bind) override;
  void OnFirstFrame() override;
  void OnUpdate() override;

  void Turn(float degrees);
  void UpdateFocus();
  void ReadMouse();
  void HandleTouch(const MouseTouch& touch);
  void Flick();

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
  /// Degrees of turn for a drag across the whole width of the screen.
  float touchSensitive = 60;
  /// Where the pointer was the frame before, while the button is held.
  std::optional<Vec2> prepos;
  MouseTouch mouseTouch;
  /// The drag began outside the interface.
  bool _touchbegin = false;
};

}  // namespace tovik
