/*
 * Measures, combines and writes out buffers of stereo samples. The two measurements leave the
 * frames alone, and their results become gains for mixing and for the final file. The echo is made
 * as a second wave, scaled by both loudnesses and mixed back in, while trimming takes its
 * threshold from the peak and ends with a fade. The order of calls matters: the echo lengthens the
 * sound, so it must come before a trim or a loop that is to deal with its tail.
 */
#include "tools/bake/sound/wave.h"

#include <numbers>

namespace tovik::bake {
namespace {

constexpr float kBassCutHertz = 150;
constexpr float kInaudibleDecibels = -54;

// A Schroeder reverberator: damped combs side by side, then all-pass filters in a row. Delays are in frames.
constexpr std::array kCombDelays = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array kAllPassDelays = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kCombFeedback = 0.78f;
constexpr float kCombDamping = 0.35f;
constexpr float kEchoSeconds = 1.2f;

// Each `line` is a ring: a slot is read and then overwritten, so a value comes back after
// line.size() frames. `spread` lengthens every ring, which makes the same input give a different
// echo for each side.
std::vector<float> Echo(const std::vector<float>& dry, int spread) {
  std::vector<float> wet(dry.size());
  for (const int delay : kCombDelays) {
    std::vector<float> line(delay + spread);
    float damped = 0;
    for (size_t index = 0; index < dry.size(); ++index) {
      float& delayed = line[index % line.size()];
      wet[index] += delayed;
      // Keeps 65% of the new value and 35% of the last result, a low-pass that makes high tones
      // die away sooner with every round.
      damped = std::lerp(delayed, damped, kCombDamping);
      delayed = dry[index] + damped * kCombFeedback;
    }
  }
  for (const int delay : kAllPassDelays) {
    std::vector<float> line(delay + spread);
    for (size_t index = 0; index < wet.size(); ++index) {
      float& delayed = line[index % line.size()];
      // The output is the delayed value minus the input, and the exchange saves the input before
      // it is overwritten, for the ring still needs it.
      const float input = std::exchange(wet[index], delayed - wet[index]);
      delayed = input + delayed / 2;
    }
  }
  return wet;
}

// The cast keeps the lowest byte of each shift: 44100, or 0xAC44, in four bytes becomes 44 AC 00
// 00. A negative sample wraps to its two's complement, as 16-bit PCM wants.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> 8 * index);
}

}  // namespace

float Wave::Peak() const {
  float peak = 0;
  for (const auto [left, right] : frames) peak = std::max({peak, std::abs(left), std::abs(right)});
  return peak;
}

float Wave::Loudness() const {
  const size_t window = FramesIn(0.1);
  // Running totals with a leading 0, so the energy of any window is one subtraction.
  std::vector<double> energyBefore = {0};
  float bass = 0;
  double most = 0;
  for (const auto [left, right] : frames) {
    const float sample = (left + right) / 2;
    bass += (sample - bass) * (2 * std::numbers::pi_v<float> * kBassCutHertz / kSampleRate);
    energyBefore.push_back(energyBefore.back() + (sample - bass) * (sample - bass));
    const size_t count = energyBefore.size() - 1;
    most = std::max(most, energyBefore[count] - energyBefore[count - std::min(count, window)]);
  }
  // Divides by the full window of 4410 frames even when the sound is shorter, so a very short
  // click measures softer than a long tone of the same height.
  return std::sqrt(most / window);
}

void Wave::Mix(const Wave& other, size_t start, float gain, float pan) {
  frames.resize(std::max(frames.size(), start + other.frames.size()));
  for (const auto [left, right] : other.frames) {
    // A `pan` of 0 leaves both sides as they are; at 1 the left is silent and the right doubled.
    frames[start][0] += left * gain * (1 - pan);
    frames[start++][1] += right * gain * (1 + pan);
  }
}

void Wave::Reverberate(float amount) {
  std::vector<float> dry(frames.size() + FramesIn(kEchoSeconds));
  std::ranges::transform(frames, dry.begin(), [](Frame frame) { return frame[0] + frame[1]; });
  Wave echo;
  std::ranges::transform(Echo(dry, 0), Echo(dry, kStereoSpread), std::back_inserter(echo.frames),
                         [](float left, float right) {
                           return Frame{left, right};
                         });
  // Both loudnesses are taken before Mix changes the frames.
  Mix(echo, 0, amount * Loudness() / echo.Loudness());
}

void Wave::Trim() {
  // About 0.002 of the peak, so the cut does not depend on the gain. In pure silence it is 0, and
  // nothing lies below it.
  const float floor = Peak() * FromDecibels(kInaudibleDecibels);
  while (!frames.empty() && std::max(std::abs(frames.back()[0]), std::abs(frames.back()[1])) < floor) frames.pop_back();
  FadeOut(FramesIn(0.02));
}

void Wave::FadeOut(size_t length) {
  const size_t fade = std::min(length, frames.size());
  for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
    // The last frame becomes 0: a fade of 4 multiplies the final frames by 3/4, 2/4, 1/4 and 0.
    for (float& sample : frames[frames.size() - 1 - fromEnd]) sample *= static_cast<float>(fromEnd) / fade;
  }
}

void Wave::Loop(size_t length) {
  for (size_t index = length; index < frames.size(); ++index) {
    // A long tail wraps more than once: with a `length` of 100, frame 250 is added to frame 50.
    for (const int side : {0, 1}) frames[index % length][side] += frames[index][side];
  }
  frames.resize(length);
}

std::string Wave::ToWav(float gain) const {
  constexpr int kFrameBytes = 4;
  const uint32_t dataBytes = frames.size() * kFrameBytes;
  std::string wav = "RIFF";
  // The size field counts what follows it: 36 bytes of headers, then the samples.
  AppendLittleEndian(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  // Length of the format, PCM, channels, frames and bytes a second, bytes a frame, bits a sample.
  constexpr std::pair<int, int> kFormat[] = {
      {16, 4}, {1, 2}, {2, 2}, {kSampleRate, 4}, {kSampleRate * kFrameBytes, 4}, {kFrameBytes, 2}, {16, 2}};
  for (const auto& [value, size] : kFormat) AppendLittleEndian(wav, value, size);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);
  for (const Frame& frame : frames) {
    for (const float sample : frame) AppendLittleEndian(wav, std::lround(sample * gain * INT16_MAX), 2);
  }
  return wav;
}

}  // namespace tovik::bake
