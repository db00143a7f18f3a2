#pragma once

#include <memory>
#include <variant>

#include "tools/bake/files.h"

// Times are in seconds, pitches in hertz and gains in decibels. docs/sound.md describes each setting.

namespace tovik::bake {

struct Recipe;

struct Note {
  float start = 0;
  float length = 0;
  int key = 0;
  int velocity = 0;
};

/// Notes for one instrument of the sound font.
struct Score {
  int bank = 0;
  int program = 0;
  std::vector<Note> notes;
};

/// A tone, or a band of noise, that glides through `pitches`.
struct Sweep {
  bool isNoise = false;
  std::vector<float> pitches;
  float length = 0.2f;
  float attack = 0.003f;
  float decay = 30;
  float wobble = 0;
  float bright = 0;
  float focus = 1;
  float grains = 0;
};

struct Layer {
  Place place;
  std::variant<Score, Sweep, std::shared_ptr<const Recipe>> source;
  float start = 0;
  float gain = 0;
  float pan = 0;
  float times = 1;
  float every = 0.1f;
  float stretch = 1;
};

/// How to make one sound: layers that are brought to the same loudness, then mixed by their gains.
struct Recipe {
  std::string name;
  Place place;
  std::vector<Layer> layers;
  float level = 0;
  float room = 0.15f;
  /// The length of a loop, or 0 for a sound that plays once.
  float loop = 0;
  /// All the text that the sound depends on.
  std::string text;
};

}  // namespace tovik::bake
