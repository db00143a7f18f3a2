#include <fluidsynth.h>

#include <mutex>

#include "tools/bake/sound/voices.h"

namespace tovik::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr float kReleaseSeconds = 1.5f;
constexpr float kFadeSeconds = 1;

/// One instrument of the sound font, and what it has played so far.
class Player {
 public:
  Player(int bank, int program) {
    // The library sets up its shared tables with the first synthesizer, unguarded.
    static std::mutex setUp;
    const std::scoped_lock lock(setUp);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    // Decoding the whole font would take seconds.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings.get(), off, 0);
    }
    synth.reset(new_fluid_synth(settings.get()));
    const int font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    if (font == FLUID_FAILED || fluid_synth_program_select(synth.get(), 0, font, bank, program) == FLUID_FAILED) {
      throw std::runtime_error(fmt::format("error: cannot load the sound font {}", kSoundFont));
    }
  }

  /// A velocity of 0 releases the key.
  void Press(int key, int velocity) { fluid_synth_noteon(synth.get(), 0, key, velocity); }

  void PlayUntil(size_t frame) {
    const size_t start = wave.frames.size();
    if (frame <= start) return;
    wave.frames.resize(frame);
    float* samples = wave.frames[start].data();
    fluid_synth_write_float(synth.get(), frame - start, samples, 0, 2, samples, 1, 2);
  }

  Wave wave;

 private:
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
};

}  // namespace

Wave Render(const Score& score) {
  // Frame, velocity, key: sorted, a release comes before a press at the same moment.
  std::set<std::tuple<size_t, int, int>> events;
  for (const Note& note : score.notes) {
    events.emplace(FramesIn(note.start), note.velocity, note.key);
    // A note that rings on must not release a later one of the same key.
    float end = note.start + note.length;
    for (const Note& later : score.notes) {
      if (later.key == note.key && later.start > note.start) end = std::min(end, later.start);
    }
    events.emplace(FramesIn(end), 0, note.key);
  }
  Player player(score.bank, score.program);
  for (const auto& [frame, velocity, key] : events) {
    player.PlayUntil(frame);
    player.Press(key, velocity);
  }
  player.PlayUntil(player.wave.frames.size() + FramesIn(kReleaseSeconds));
  player.wave.FadeOut(FramesIn(kFadeSeconds));
  return std::move(player.wave);
}

}  // namespace tovik::bake
