#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace tovik {

/// The open audio device, with the sounds loaded for it. A file that cannot be loaded is a recorded error.
class Mixer {
 public:
  using File = std::filesystem::path;

  /// Null while the game is silent.
  static Mixer* Get();
  static bool Open();
  static void Close();
  ~Mixer();

  void PlayMusic(const File& file);
  void StopMusic();
  void SetMusicPaused(bool paused);
  void SetMusicVolume(float volume);

  void Preload(const File& file) { Load(file); }
  void Unload(const File& file);
  void PlayEffect(const File& file, float volume);
  void StopEffect(const File& file);

  /// A loop has a channel of its own, which no effect takes away. `owner` only tells the loops apart.
  void StartLoop(const void* owner, const File& file, float volume);
  void StopLoop(const void* owner);

 private:
  Mixer() = default;

  Mix_Chunk* Load(const File& file);
  /// The channels that are playing the file.
  std::vector<int> ChannelsOf(const File& file) const;

  _Mix_Music* music = nullptr;
  std::map<File, Mix_Chunk*> chunks;
  /// By channel, after the effect streams; null for a free one.
  std::vector<const void*> loopOwners;
};

}  // namespace tovik
