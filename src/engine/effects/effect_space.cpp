/*
 * Gives effects their drawing space and remembers a node's recent path. Record feeds a queue of
 * timed places, and At reads it.
 */
#include "engine/effects/effect_space.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace tovik {

Affine EffectSpace(const Node& node) {
  // A subtree under a canvas may be scaled back up to hold world sprites; no widget is ever enlarged that much.
  constexpr float kLargestWidgetUnit = 15 / kDesignUnitsPerWorldUnit;
  const Affine& world = node.World();
  if (UnitOf(world) < kLargestWidgetUnit && node.GetInParents<Canvas>()) return world;
  constexpr float kUnit = 1 / kDesignUnitsPerWorldUnit;
  return {world.xAxis * kUnit, world.yAxis * kUnit, world.zAxis, world.origin};
}

float UnitOf(const Affine& space) { return std::max(space.xAxis.Length(), space.yAxis.Length()); }

void MotionHistory::Record(const Node& node, float seconds) {
  const double now = Clock::Time();
  // A second record at the same instant replaces the first.
  if (!samples.empty() && samples.back().time == now) samples.pop_back();
  // One sample at or before the limit stays, so that At can still blend there: at time 2.5 with a
  // limit of 1 second, samples at 0, 1 and 2 lose only the first.
  samples.push_back({now, node.Position().Xy()});
  while (samples.size() > 1 && samples[1].time <= now - seconds) samples.pop_front();
}

Vec2 MotionHistory::At(double time) const {
  const auto next = std::ranges::upper_bound(samples, time, {}, &Sample::time);
  if (next == samples.begin()) return next->point;
  const Sample& before = *(next - 1);
  if (next == samples.end()) return before.point;
  // The search makes next->time greater than `time`, so the divisor is above zero.
  return Lerp(before.point, next->point, static_cast<float>((time - before.time) / (next->time - before.time)));
}

}  // namespace tovik
