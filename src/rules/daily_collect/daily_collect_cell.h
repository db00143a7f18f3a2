#pragma once

#include "engine/render/sprite_renderer.h"

namespace tovik {

/// The icon that floats up from a booster which the daily challenge has counted. Heights are in world units, times in
/// seconds.
class DailyCollectCell final : public Component {
 public:
  /// Shows the cell above that place in the world; it pulses as it rises, fades, and goes back to the pool.
  void PlayCollectAni(Vec3 slotPos);
  /// Back to the pool of idle cells.
  void Remove();

  Ref<SpriteRenderer> image;

 private:
  void Bind(Binder& bind) override;

  float startY = 0.5f, scaleMaxY_1 = 0.5f, scaleMinY = 0.25f, scaleMaxY_2 = 0.25f, endY = 2.5f, startScale = 0,
        maxScale_1 = 0.5f, minScale = 0.25f, maxScale_2 = 0.5f, maxScale_Time_1 = 0.2f, minScale_Time = 0.1f,
        maxScale_Time_2 = 0.1f, goEnd_time = 0.4f;
  /// The share of the last rise during which the icon fades.
  float disappear = 0.5f;
};

}  // namespace tovik
