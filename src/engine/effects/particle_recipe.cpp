/*
 * Computes one particle directly from its seed and age, by formula instead of step by step. At
 * seeds a generator afresh on each call and draws from it in a fixed order, so a particle keeps
 * its random choices at every age. Fly supplies the motion, and the curves scale width and opacity
 * over the lifetime.
 */
#include "engine/effects/particle_recipe.h"

#include <algorithm>

#include "engine/templates/binder.h"

namespace tovik {
namespace {

constexpr float kSwaysPerSecond = 0.8f;

float ValueOrOne(const Curve& curve, float progress) {
  return curve.points.empty() ? 1 : std::max(curve.Evaluate(progress), 0.f);
}

struct Motion {
  Vec2 travelled, velocity;
};

/// Under a constant pull and a drag in proportion to the speed.
Motion Fly(Vec2 start, Vec2 pull, float drag, float seconds) {
  // The general formula divides by the drag, so zero drag needs its own.
  if (drag <= 0) return {start * seconds + pull * (seconds * seconds / 2), start + pull * seconds};
  const Vec2 terminal = pull / drag, excess = start - terminal;
  // The share of the excess speed that is left: from 100 without pull, a drag of 2 leaves about
  // 13.5 after one second, 43 units on.
  const float kept = std::exp(-drag * seconds);
  return {terminal * seconds + excess * ((1 - kept) / drag), terminal + excess * kept};
}

}  // namespace

void ParseValue(std::string_view text, Range& range) {
  const auto ends = Parse<Vec2>(text);
  range = {ends.x, ends.y};
}

void ParticleRecipe::Bind(Binder& bind) {
  bind("sprites", sprites);
  bind("colors", colors);
  bind("endColor", endColor);
  bind("count", count);
  bind("life", life);
  bind("width", width);
  bind("aspect", aspect);
  bind("speed", speed);
  bind("radius", radius);
  bind("angle", angle);
  bind("spin", spin);
  bind("offset", offset);
  bind("area", area);
  bind("push", push);
  bind("direction", direction);
  bind("spread", spread);
  bind("gravity", gravity);
  bind("drag", drag);
  bind("sway", sway);
  bind("flutter", flutter);
  bind("aligned", aligned);
  bind("grow", grow);
  bind("fade", fade);
}

std::optional<Particle> ParticleRecipe::At(uint64_t seed, int index, float age) const {
  // The order of the draws below is part of the result, and none may depend on age, or particles
  // would jump between frames.
  Rng rng(Rng(seed + index).Next());
  const float lifeTime = life.Pick(rng);
  // Also keeps a lifetime of zero from reaching the division, and an empty list from reaching the
  // pick of a sprite.
  if (age >= lifeTime || sprites.empty()) return std::nullopt;
  const float progress = age / lifeTime;

  // Each has a slice of the fan to itself: left to chance, a small burst comes out lopsided.
  const float heading = Radians(direction + spread * ((index + rng.Float()) / count - 0.5f));
  const Vec2 outwards(std::cos(heading), std::sin(heading));
  const Motion motion = Fly(outwards * speed.Pick(rng) + push, {0, -gravity}, drag, age);
  const float alongX = rng.Float(-0.5f, 0.5f), alongY = rng.Float(-0.5f, 0.5f), phase = rng.Float(0, 2 * kPi);

  Particle particle{.sprite = &rng.Pick(sprites)};
  particle.position = offset + area.Scaled({alongX, alongY}) + outwards * radius.Pick(rng) + motion.travelled;
  // Subtracting the sine of the phase makes the sway start at zero, so particles are born in
  // place.
  particle.position.x += sway * (std::sin(phase + age * kSwaysPerSecond * 2 * kPi) - std::sin(phase));
  particle.angle = Radians(angle.Pick(rng));
  particle.angle += Radians(spin.Pick(rng) * age);
  if (aligned) particle.angle += std::atan2(motion.velocity.y, motion.velocity.x);

  const Vec2 shape = particle.sprite->Size();
  const float across = width.Pick(rng) * ValueOrOne(grow, progress);
  // Keeps the picture's proportions: a width of 30 for a 100 by 50 sprite gives a height of 15 at
  // aspect 1.
  particle.size = {across, across * aspect * shape.y / std::max(shape.x, 1.f)};
  // The cosine goes below zero, which mirrors the sprite as if it turned over.
  if (flutter > 0) particle.size.x *= std::cos(phase + age * flutter * 2 * kPi);

  particle.color = (colors.empty() ? Color() : rng.Pick(colors)) * Lerp(Color(), endColor, progress);
  particle.color.a *= std::min(ValueOrOne(fade, progress), 1.f);
  return particle;
}

}  // namespace tovik
