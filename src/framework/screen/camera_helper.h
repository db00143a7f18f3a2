#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace tovik {
class Component;
}

/// The shape of the game's view and what the camera sees of the world. Always current, also after a resize.
namespace tovik::CameraHelper {

inline constexpr float BaseWidth = 720, BaseHeight = 1280;

/// The camera of the running scene, which its facade sets; none once that scene has gone.
inline Ref<Component> CurrentCamera;

/// The cameras through which a level's board, its tutorial's overlay and its bars are seen. One camera sees them all
/// here, so each is `CurrentCamera`, and a point carried from one to another stays where it is.
inline Ref<Component> HinderCamera() { return CurrentCamera; }
inline Ref<Component> MaxCamera() { return CurrentCamera; }
inline Ref<Component> UICamera() { return CurrentCamera; }

/// Width over height.
float Aspect();
/// The view never turns.
inline bool IsPortrait() { return true; }
/// No screen is told apart by its notch.
inline bool IsIphoneX() { return false; }
bool IsIpad();
bool IsIphone4();
/// Exactly 9:16 is neither shorter nor longer.
bool IsShorterThan16x9();
bool IsLongerThan16x9();

// In world units.

float OrtographicSize();
float Width();
float Height();
Vec3 Center();
/// The middles of the edges.
Vec3 Left();
Vec3 Right();
Vec3 Top();
Vec3 Bottom();
/// One screen below the bottom edge.
float DialogDownY();
/// The height left for the board between the level's panels, as the level's `CameraSizer` last fitted it; 0 before.
float HeightOfCenterPanel();
void SetHeightOfCenterPanel(float height);

}  // namespace tovik::CameraHelper
