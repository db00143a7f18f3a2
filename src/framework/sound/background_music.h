#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tovik {

/// The source of the game's one music track, on its own node that outlives every scene. The engine's music track plays
/// it: this is the track's clip, volume and state, as the sound settings see them.
class BackgroundMusic final : public Component {
 public:
  /// Loops from now on.
  void SetClip(std::string_view name) { clip = name; }
  const std::string& Clip() const { return clip; }
  float Volume() const;
  void SetVolume(float volume);
  bool IsPlaying() const;
  /// Starts the clip from its beginning; nothing without one.
  void Play();
  void Stop();

 private:
  std::string clip;
};

}  // namespace tovik
