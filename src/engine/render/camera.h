#pragma once

#include "engine/scene/component.h"

namespace tovik {

/// A sprite of this many design units is one world unit, which is one cell of the board.
inline constexpr float kDesignUnitsPerWorldUnit = 75;

/// The orthographic view of the world, centred on its node. The static functions speak of the camera that was enabled
/// last; a scene without one is seen from the origin, `kDefaultWidth` across. Root canvases follow the camera, so
/// shaking its node shakes everything but the interface.
class Camera final : public Component {
 public:
  /// World units across the design width.
  static constexpr float kDefaultWidth = 9.625f;

  /// The camera in use. A scene without one gets a node "Main Camera".
  static Ref<Camera> Main();
  /// The camera in use, or none; makes none.
  static Ref<Camera> InUse();

  static float HalfHeight();
  /// Holds for the rest of the scene. 0 goes back to the default, which follows the screen.
  static void SetHalfHeight(float worldUnits);
  /// What is visible, in world units.
  static Rect View();

  static Vec3 ScreenToWorld(Vec2 screenPoint);
  static Vec2 WorldToScreen(Vec3 worldPoint);
  /// (0, 0) is the lower left corner of the view and (1, 1) the upper right.
  static Vec3 ViewportToWorld(Vec2 fraction);
  static Vec2 WorldToViewport(Vec3 worldPoint);

  /// What shows where nothing is drawn.
  static Color Background();
  /// At once when the screen's size or the half-height changes, and once a frame if the camera has moved.
  static Event<>& OnViewChanged();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;

  float halfHeight = 0;
  Color background = Color::Black();
};

}  // namespace tovik
