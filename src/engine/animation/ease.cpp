/*
 * Turns linear progress into eased progress, by a named ease or by a curve through given points.
 * The formulas are written for the ease-in alone; `Evaluate` mirrors them for out and joins two
 * halves for in-out. Nothing is kept between calls.
 */
#include "engine/animation/ease.h"

#include "engine/templates/values.h"

namespace tovik {
namespace {

/// In the order of `Ease`, which lists each family as in, out, in-out.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
  constexpr float kGravity = 7.5625f, kSpan = 2.75f;
  // Neighbouring arcs meet at 1: at 2 / kSpan the second gives 0.25 + 0.75 and the third 0.0625 +
  // 0.9375.
  const auto arc = [&](float middle, float top) { return kGravity * std::pow(t - middle / kSpan, 2.f) + top; };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot, float period) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic: {
      // A smaller amplitude would give `asin` an argument above 1, and so NaN. At t = 1 the sine
      // is 1 / amplitude, which ends the wave on 1.
      const float amplitude = std::max(overshoot, 1.f);
      return amplitude * std::exp2(10 * (t - 1)) *
             std::sin((t - 1) * 2 * kPi / period + kPi - std::asin(1 / amplitude));
    }
    case Family::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
      return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
  // The ends are set apart because a formula can miss them: the expo ease-in gives 2^-10 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // `OutBack` is 26, so its index is 25: family 25 / 3 = 8, `Back`, and way 25 % 3 = 1, out.
  const int index = static_cast<int>(ease) - 1;
  // In, out or in-out: where the ease-in is read, and what is made of its value.
  const int way = index % 3;
  const bool firstHalf = t < 0.5f;
  const float x = way == 0 ? t : way == 1 ? 1 - t : firstHalf ? 2 * t : 2 - 2 * t;
  const float y = EaseIn(static_cast<Family>(index / 3), x, overshoot, period > 0 ? period : 0.3f);
  if (way == 0) return y;
  if (way == 1) return 1 - y;
  return firstHalf ? y / 2 : 1 - y / 2;
}

void ParseValue(std::string_view text, Ease& ease) {
  // The choice is cast straight to the enum, so the names must stand in its order.
  ease = static_cast<Ease>(ParseChoice(
      text,
      {"Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
       "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
       "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",  "OutElastic",
       "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce"}));
}

float Curve::Evaluate(float x) const {
  if (points.empty()) return x;
  if (x <= points.front().x) return points.front().y;
  if (x >= points.back().x) return points.back().y;

  // The slope at a point is that of the line between its neighbours; an end point stands in for
  // the neighbour it lacks.
  const auto slope = [&](size_t i) {
    const Vec2 run = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    return run.x > 0 ? run.y / run.x : 0;
  };
  // The checks above leave `x` strictly between the ends, so both points exist and the width is
  // positive, even where points share an x.
  const size_t next = std::ranges::upper_bound(points, x, {}, &Vec2::x) - points.begin();
  const Vec2 a = points[next - 1], b = points[next];
  const float width = b.x - a.x, t = (x - a.x) / width, u = 1 - t;
  return a.y + (b.y - a.y) * t * t * (3 - 2 * t) + width * t * u * (slope(next - 1) * u - slope(next) * t);
}

void ParseValue(std::string_view text, Curve& curve) {
  curve.points.clear();
  for (const std::string_view point : Split(text, ";")) curve.points.push_back(Parse<Vec2>(point));
}

}  // namespace tovik
