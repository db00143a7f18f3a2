/*
 * Runs the audio engine against SDL drivers chosen through the environment and checks its state
 * through its own queries and SDL_mixer's counters. A driver name that does not exist stands for a
 * machine without sound, and "dummy" gives a device that opens without hardware. Audio is one
 * shared, static object, so the tests that open a device close it again at their end.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/audio_source.h"
#include "engine/core/errors.h"
#include "engine/scene/loop.h"

namespace tovik {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// The device plays in real time, so these tests use as an effect something that will not end under them.
constexpr std::string_view kLongSound = "music/map1";

// SDL reads this variable when its audio starts, so it has to be set before the call to open. It
// stays set afterwards.
bool OpenWithDriver(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
  return Audio::Open();
}

int BusyChannels() { return Mix_Playing(-1); }

TEST(Audio, WithoutADeviceKeepsItsStateAndStillChecksNames) {
  ASSERT_FALSE(OpenWithDriver("none-such"));
  Audio::PlayMusic("Skin2/music/map1");
  Audio::SetMusicPaused(true);
  EXPECT_FALSE(Audio::IsMusicPlaying());
  Audio::SetMusicPaused(false);
  EXPECT_TRUE(Audio::IsMusicPlaying());

  // One known name lies among three uses of "hoot", as an effect, a preload and music. That gives
  // three errors but a single recorded effect.
  Audio::PlayEffect("Skin1/sounds/UI_Click");
  Audio::PlayEffect("hoot");
  Audio::Preload("hoot");
  Audio::PlayMusic("hoot");
  Audio::SetMusicPaused(false);
  EXPECT_FALSE(Audio::IsMusicPlaying());
  EXPECT_THAT(Audio::RecentEffects(), ElementsAre("Skin1/sounds/UI_Click"));
  EXPECT_THAT(Errors::Take(), testing::AllOf(testing::SizeIs(3), Each(HasSubstr("hoot"))));
}

TEST(Audio, WithoutASoundCardSaysOnceThatItPlaysWithoutSoundAndNothingElse) {
  // What the terminal shows: the system's sound library writes there itself.
  std::FILE* terminal = std::tmpfile();
  ASSERT_TRUE(terminal);
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(terminal), STDERR_FILENO);
  setenv("AUDIODEV", "none-such-card", 1);
  const bool opened = OpenWithDriver("alsa");
  // Flushed while the descriptor still leads to the temporary file. Later, buffered text would
  // land on the real terminal and be missed below.
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  EXPECT_FALSE(opened);
  std::string said(4096, '\0');
  std::rewind(terminal);
  said.resize(std::fread(said.data(), 1, said.size(), terminal));
  std::fclose(terminal);
  EXPECT_THAT(said, testing::MatchesRegex("No sound device can be used \\([^\n]*\\); the game plays without sound\n"));
}

TEST(Audio, MusicAskedForBeforeOpeningPlaysAndANewTrackIsNotPaused) {
  Audio::SetMusicVolume(0.5f);
  Audio::PlayMusic("music/map1");
  ASSERT_TRUE(OpenWithDriver("dummy"));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  Audio::SetMusicPaused(true);
  Audio::PlayMusic("music/gameplay1");
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
  Audio::StopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
  Audio::Close();
}

TEST(Audio, EffectsShareFiveStreamsAndALoopLastsAsLongAsItsNodeShows) {
  ASSERT_TRUE(OpenWithDriver("dummy"));
  const Ref<Node> node = Node::Create("plane");
  const Ref<AudioSource> source = node->Add<AudioSource>();
  source->Play("Skin1/loopSounds/adplane_Fly");
  // Eight plays are asked for and five get a channel. The loop has one of its own, hence 5 + 1,
  // and unloading the sound does not cut off the plays under way.
  for (int count = 0; count < 8; ++count) Audio::PlayEffect(kLongSound);
  Audio::Unload(kLongSound);
  EXPECT_EQ(BusyChannels(), 5 + 1);
  Audio::StopEffect(kLongSound);
  EXPECT_EQ(BusyChannels(), 1);

  node->SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(BusyChannels(), 0);
  node->SetActive(true);
  source->Play();
  EXPECT_EQ(BusyChannels(), 1);
  node->Destroy();
  Loop::Step();
  EXPECT_EQ(BusyChannels(), 0);
  Audio::Close();
}

}  // namespace
}  // namespace tovik
