#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tovik {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps progress from 0 to 1 to eased progress, exactly 0 and 1 at the ends. `overshoot` is the overshoot of the back
/// eases and the amplitude of the elastic ones, whose `period` is a fraction of the duration (0: the usual 0.3).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);
void ParseValue(std::string_view text, Ease& ease);

/// A smooth function through points of rising x, level beyond them. In a template: "0 0; 0.6 1.1; 1 1".
struct Curve {
  std::vector<Vec2> points;

  /// Without points, `x` itself.
  float Evaluate(float x) const;
};

void ParseValue(std::string_view text, Curve& curve);

}  // namespace tovik
