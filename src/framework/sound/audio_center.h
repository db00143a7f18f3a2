#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tovik {

/// The native side's sound pool, which `AndroidAudioPlayer` makes once and plays every effect through, its methods
/// named as the native class names them. On the desktop the engine's mixer is the pool; it has the five streams that
/// the pool is made with.
class AudioCenter {
 public:
  /// The native class that the pool is an object of.
  static constexpr std::string_view kClassName = "com.tovik.unity.quorvanta.AudioCenter";

  /// At most `maxStreams` effects at once, for the running `activity`.
  AudioCenter(int maxStreams, std::string activity) : maxStreams(maxStreams), activity(std::move(activity)) {}

  int MaxStreams() const { return maxStreams; }
  const std::string& Activity() const { return activity; }

  void playSound(std::string_view soundFile, float volume);
  /// Loads a sound ahead of its first use and gives its number in the pool, the same number each time.
  int loadSound(std::string_view soundName);
  /// Loads again every sound that the pool has given a number.
  void loadAllSounds();
  void unloadSound(std::string_view soundFile);
  void stopSound(std::string_view soundFile);
  /// Frees every sound of the pool and forgets their numbers.
  void unloadAll();

 private:
  int maxStreams;
  std::string activity;
  std::map<std::string, int, std::less<>> soundIds;
};

}  // namespace tovik
