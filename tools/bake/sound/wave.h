#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace tovik::bake {

constexpr int kSampleRate = 44100;

inline size_t FramesIn(double seconds) { return std::lround(seconds * kSampleRate); }
inline float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

/// Stereo samples, with full scale at 1.
struct Wave {
  using Frame = std::array<float, 2>;

  float Peak() const;
  /// The level of the loudest tenth of a second, with deep bass counting for little, as it does to the ear.
  float Loudness() const;

  /// Adds `other` from the frame `start` on, growing as needed. `pan` runs from -1 (left) to 1.
  void Mix(const Wave& other, size_t start, float gain, float pan = 0);
  /// Adds the echo of a small room, `amount` times as loud as the sound.
  void Reverberate(float amount);
  /// Cuts off the inaudible end and fades out what is left of it.
  void Trim();
  void FadeOut(size_t length);
  /// Lays all that sounds after `length` frames over the beginning, so that the loop has no seam.
  void Loop(size_t length);

  /// A 16-bit WAV file of the samples times `gain`, which must keep them within full scale.
  std::string ToWav(float gain) const;

  std::vector<Frame> frames;
};

}  // namespace tovik::bake
