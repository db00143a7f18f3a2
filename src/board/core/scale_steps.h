#pragma once

#include <initializer_list>

#include "engine/animation/tween.h"

namespace tovik {

struct ScaleStep {
  Vec2 scale;
  float seconds = 0;
  Ease ease = Ease::OutQuad;
};

/// Takes `node` through these scales, in place of whatever moved it before.
inline void ScaleThrough(Ref<Node> node, std::initializer_list<ScaleStep> steps) {
  tween::Kill(node);
  const Tween sequence = tween::Sequence().SetTarget(node);
  for (const ScaleStep& step : steps) sequence.Append(tween::Scale(node, step.scale, step.seconds).SetEase(step.ease));
}

}  // namespace tovik
