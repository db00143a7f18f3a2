#pragma once

#include <optional>
#include <span>

#include "tools/bake/sound/recipe.h"

namespace tovik::bake {

/// How a row of steps is played.
struct Playing {
  float step = 0.08f;
  /// The part of a step by which every second one comes late.
  float swing = 0;
  /// Seconds that a note is held beyond its steps; below zero it is cut short.
  float ring = 0;
  float force = 90;
  float octave = 0;
};

/// The hertz of a number or of a note such as "F#4".
std::optional<float> PitchOf(std::string_view word);

/// A step is a note, a drum, several of them joined by "+", "-" to hold or "." to rest. A bar line "|" takes no time,
/// but all the bars must be equally long.
Score ReadScore(std::string_view instrument, std::span<const std::string> steps, const Playing& playing,
                const Place& place);

}  // namespace tovik::bake
