#pragma once

#include "engine/scene/component.h"

namespace tovik {

class Camera;

/// Enlarges a background of the design size until it covers the view, as long as the scene has a camera.
class BgSizer final : public Component {
 private:
  void OnCreate() override;
  void Fit();

  /// The camera of the scene, or else that of its node "Main Camera".
  Ref<Camera> _mainCamera;
  /// The background's own rectangle, and its size as designed.
  Ref<Node> _rectTransform;
  Vec2 designedSize;
};

}  // namespace tovik
