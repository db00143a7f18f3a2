#include <numbers>
#include <random>

#include "tools/bake/sound/voices.h"

namespace tovik::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kWobbleOfPitch = 0.04f;
constexpr float kWobbleOfLevel = 0.35f;
constexpr float kGrainSeconds = 0.007f;

/// White noise through two band-pass filters in a row, whose centre may move with every sample.
class NoiseBand {
 public:
  explicit NoiseBand(const Sweep& sweep) : sweep(sweep), random(std::lround(sweep.pitches.front())) {}

  float Next(float pitch) {
    float sample = (2 * Uniform() - 1) * Grain();
    const float tuning = std::tan(kTurn / 2 * pitch / kSampleRate);
    for (auto& [band, low] : filters) {
      sample = (band + tuning * (sample - low)) / (1 + tuning * (tuning + 1 / sweep.focus));
      band = 2 * sample - band;
      low += 2 * tuning * sample;
    }
    // A low band is narrower, and so holds less of the noise.
    return sample / std::sqrt(pitch);
  }

 private:
  float Uniform() { return static_cast<float>(random()) / random.max(); }

  /// Chops the noise into short bursts at random moments, like splinters or sparks.
  float Grain() {
    if (sweep.grains == 0) return 1;
    grain *= 1 - 1 / (kGrainSeconds * kSampleRate);
    if (Uniform() < sweep.grains / kSampleRate) grain = std::lerp(0.4f, 1.f, Uniform());
    return grain;
  }

  const Sweep& sweep;
  std::mt19937 random;
  std::array<std::pair<float, float>, 2> filters = {};
  float grain = 1;
};

/// Glides evenly in musical intervals, not in hertz.
float PitchAt(const std::vector<float>& pitches, float progress) {
  const float position = progress * (pitches.size() - 1);
  const float from = pitches[static_cast<size_t>(position)];
  const float to = pitches[static_cast<size_t>(std::ceil(position))];
  return from * std::pow(to / from, position - std::floor(position));
}

float LevelAt(const Sweep& sweep, float time) {
  if (time < sweep.attack) return std::pow(time / sweep.attack, 2.f);
  return FromDecibels(-sweep.decay * (time - sweep.attack) / (sweep.length - sweep.attack));
}

}  // namespace

Wave Render(const Sweep& sweep) {
  Wave wave{std::vector<Wave::Frame>(FramesIn(sweep.length))};
  NoiseBand noise(sweep);
  double phase = 0;
  for (size_t index = 0; index < wave.frames.size(); ++index) {
    const float time = static_cast<float>(index) / kSampleRate;
    const float wobble = std::sin(kTurn * sweep.wobble * time);
    const float pitch = PitchAt(sweep.pitches, time / sweep.length) * (1 + kWobbleOfPitch * wobble);
    phase += kTurn * pitch / kSampleRate;
    const float sample = sweep.isNoise ? noise.Next(pitch) : std::sin(phase + sweep.bright * std::sin(phase));
    wave.frames[index].fill(sample * LevelAt(sweep, time) * (1 + kWobbleOfLevel * wobble));
  }
  wave.FadeOut(wave.frames.size() / 8);
  return wave;
}

}  // namespace tovik::bake
