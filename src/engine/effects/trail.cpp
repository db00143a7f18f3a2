/*
 * Builds a ribbon from the recorded path at each draw, as a chain of four-cornered pieces. Each
 * sample gives an edge across the path, and each piece joins two successive edges.
 */
#include "engine/effects/trail.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/render/draw_list.h"
#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(Trail);

void Trail::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind("sprite", sprite);
  bind("endColor", endColor);
  bind("life", life);
  bind("width", width);
}

void Trail::Draw(DrawList& list) const {
  const auto& samples = history.Samples();
  const float halfWidth = width * UnitOf(EffectSpace(*node)) / 2;
  std::array<Vertex, 4> corners;
  bool hasEdge = false;
  for (size_t i = 0; i < samples.size(); ++i) {
    // The direction runs from the previous sample to the next one; at either end the sample itself
    // stands in. Without movement there is no direction, so no edge.
    const Vec2 along = samples[std::min(i + 1, samples.size() - 1)].point - samples[i > 0 ? i - 1 : 0].point;
    if (along == Vec2()) continue;
    const float worn = Clamp01(static_cast<float>(Clock::Time() - samples[i].time) / life);
    const Vec2 side = Vec2(-along.y, along.x).Normalized() * (halfWidth * (1 - worn * worn));
    Color color = Lerp(Color(), endColor, worn);
    color.a *= 1 - worn;
    // The last edge comes first and reversed, so that the corners go round the piece without
    // crossing.
    corners = {
        corners[3], corners[2], {samples[i].point + side, {0.5, 1}, color}, {samples[i].point - side, {0.5, 0}, color}};
    if (std::exchange(hasEdge, true)) list.Polygon(sprite, corners);
  }
}

}  // namespace tovik
