/*
 * Checks how long a source counts as playing by moving world time, with clips that consist of
 * headers and no sound. Time spent paused, by the source or by the whole world, must not use up a
 * clip.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Just the headers that give a clip its length: one frame a second.
AssetPtr<AudioClip> ClipOf(char seconds) {
  using namespace std::string_literals;
  // The suffix keeps the zero bytes, which would end a plain C string. The rate is 1 and the final
  // position is `seconds`, so ClipOf(3) lasts 3 / 1 = 3 seconds.
  const auto ogg = "\1vorbis\0\0\0\0\2\1\0\0\0OggS\0\4"s + seconds + std::string(7, '\0');
  return std::make_shared<AudioClip>("clip", ogg);
}

class AudioSourceTest : public testing::Test {
 protected:
  bool PlaysAfter(double seconds) {
    world.Simulate(seconds);
    world.EndFrame();
    return source.isPlaying();
  }

  World world;
  AudioSource& source = Object::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, AClipLastsItsLengthMutedOrNotAndPausesDoNotCount) {
  source.set_clip(ClipOf(3));
  source.set_mute(true);
  source.Play();
  EXPECT_TRUE(PlaysAfter(2));

  source.Pause();
  // Returning to the app must not resume what the game itself paused.
  world.NotifyPause(true);
  world.NotifyPause(false);
  EXPECT_FALSE(PlaysAfter(10));
  source.UnPause();
  world.NotifyPause(true);
  EXPECT_TRUE(PlaysAfter(10));
  world.NotifyPause(false);

  // Played time is now 2 + 0.75 of 3 seconds; the next half second passes the end.
  EXPECT_TRUE(PlaysAfter(0.75));
  EXPECT_FALSE(PlaysAfter(0.5));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndDoNotBecomeTheClip) {
  source.PlayOneShot(ClipOf(3));
  source.PlayOneShot(ClipOf(1));
  EXPECT_EQ(source.clip(), nullptr);
  EXPECT_TRUE(PlaysAfter(2));
  EXPECT_FALSE(PlaysAfter(2));
}

TEST_F(AudioSourceTest, ALoopGoesOnUntilItsObjectIsDeactivated) {
  source.set_clip(ClipOf(1));
  source.set_loop(true);
  source.Play();
  EXPECT_TRUE(PlaysAfter(100));
  source.object().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine
