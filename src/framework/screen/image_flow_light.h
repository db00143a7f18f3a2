#pragma once

#include "engine/render/drawable.h"

namespace tovik {

/// Runs a highlight across the picture on its node, until it is first disabled.
class ImageFlowLight final : public Component {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override;

  Ref<Drawable> image;
  Color lightColor{1, 0.92f, 0.016f, 1};
  float power = 0.55f;
  float speed = 5;
  /// Half the highlight's width, as a fraction of the picture's.
  float length = 0.1f;
};

}  // namespace tovik
