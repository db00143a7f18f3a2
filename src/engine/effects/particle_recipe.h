#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace tovik {

class Binder;

/// A number drawn anew for each particle. In a template: "from to", or one number.
struct Range {
  float from = 0, to = 0;

  float Pick(Rng& rng) const { return rng.Float(from, to); }
};

void ParseValue(std::string_view text, Range& range);

/// One particle at one moment, in design units from its emitter.
struct Particle {
  const Sprite* sprite = nullptr;
  Vec2 position, size;
  /// In radians.
  float angle = 0;
  Color color;
};

/// How the particles of an emitter look and move; docs/effects.md explains the fields. A particle is a function of its
/// seed and its age alone, so nothing has to be simulated while nothing is drawn.
struct ParticleRecipe {
  void Bind(Binder& bind);
  /// The particle `index` of its wave, or none once its life is over.
  std::optional<Particle> At(uint64_t seed, int index, float age) const;

  std::vector<Sprite> sprites;
  std::vector<Color> colors;
  Color endColor;
  int count = 1;
  Range life{1, 1}, width{30, 30}, speed, radius, angle, spin;
  Vec2 offset, area, push;
  float direction = 90, spread = 360;
  float gravity = 0, drag = 0, sway = 0, flutter = 0, aspect = 1;
  bool aligned = false;
  Curve grow, fade;
};

}  // namespace tovik
