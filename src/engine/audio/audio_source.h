#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace tovik {

/// Loops one sound, beside the effect streams. It stops when its node is hidden or destroyed, and stays stopped.
///
/// Attributes: `clip`, `volume`.
class AudioSource final : public Component {
 public:
  /// Starts `name` from its beginning, in place of what is playing. While the node is hidden it only sets the clip.
  void Play(std::string_view name);
  /// Starts the last clip again, or the template's.
  void Play();
  void Stop();

  bool IsPlaying() const { return playing; }
  const std::string& Clip() const { return clip; }

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

  std::string clip;
  float volume = 1;
  bool playing = false;
};

}  // namespace tovik
