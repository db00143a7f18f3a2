#include "engine/audio/audio.h"

#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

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

  Audio::PlayEffect("Skin1/sounds/UI_Click");
  Audio::PlayEffect("hoot");
  Audio::Preload("hoot");
  Audio::PlayMusic("hoot");
  Audio::SetMusicPaused(false);
  EXPECT_FALSE(Audio::IsMusicPlaying());
  EXPECT_THAT(Audio::RecentEffects(), ElementsAre("Skin1/sounds/UI_Click"));
  EXPECT_THAT(Errors::Take(), testing::AllOf(testing::SizeIs(3), Each(HasSubstr("hoot"))));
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
