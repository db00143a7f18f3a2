/*
 * Answers questions about the screen's shape and the camera's extent by asking Screen and Camera
 * at each call; only the centre panel's height is kept here between calls.
 */
#include "framework/screen/camera_helper.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace tovik::CameraHelper {

float Aspect() { return Screen::Aspect(); }
// A 2:3 view, about 0.6667, falls just below this bound but passes the next one; 3:4 passes both.
bool IsIpad() { return Aspect() > 0.6676666666666666; }
bool IsIphone4() { return Aspect() > 0.665f; }
// 9:16 is 0.5625, which lies between this bound and the next.
bool IsShorterThan16x9() { return Aspect() > 0.5635f; }
bool IsLongerThan16x9() { return Aspect() < 0.5622f; }

float OrtographicSize() { return Camera::HalfHeight(); }
float Width() { return Aspect() * Height(); }
float Height() { return 2 * OrtographicSize(); }
Vec3 Center() { return Camera::ViewportToWorld({0.5, 0.5}); }
Vec3 Left() { return Camera::ViewportToWorld({0, 0.5}); }
Vec3 Right() { return Camera::ViewportToWorld({1, 0.5}); }
Vec3 Top() { return Camera::ViewportToWorld({0.5, 1}); }
Vec3 Bottom() { return Camera::ViewportToWorld({0.5, 0}); }
float DialogDownY() { return Bottom().y - Height(); }

namespace {
float heightOfCenterPanel = 0;
}  // namespace

float HeightOfCenterPanel() { return heightOfCenterPanel; }
void SetHeightOfCenterPanel(float height) { heightOfCenterPanel = height; }

}  // namespace tovik::CameraHelper
