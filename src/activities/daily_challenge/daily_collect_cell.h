#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace tovik {

/// The icon that floats up from a booster which the daily challenge has counted.
class DailyCollectCell final : public Component {
 public:
  /// Shows the cell above that place in the world, and hides it again when it has faded.
  void PlayCollectAni(std::string_view icon, Vec3 slotPos);

 private:
  void Bind(Binder& bind) override;

  Ref<SpriteRenderer> image;
};

}  // namespace tovik
