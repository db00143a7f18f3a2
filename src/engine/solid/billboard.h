#pragma once

#include "engine/solid/solid_camera.h"

namespace tovik {

/// Lets flat things, such as particles, be at a point among solids: it keeps its node's children where the scene's
/// `SolidCamera` sees that point. They are drawn in their own order, so no solid hides them. The node must be unturned.
class Billboard final : public Component {
 private:
  void OnLateUpdate() override;

  Ref<SolidCamera> camera;
};

}  // namespace tovik
