#include "framework/screen/camera_helper.h"

namespace tovik::CameraHelper {

// TODO(framework): read the screen and the camera.
bool IsIpad() { return false; }
bool IsLongerThan16x9() { return false; }

}  // namespace tovik::CameraHelper
