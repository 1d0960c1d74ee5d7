/*
 * Tests the music and sound managers with clips that take time to load. The fixture ships two
 * clips in each audio folder, and Make builds one object that carries a manager beside its
 * sources. Requests come first, then Settle lets loads finish and Advance runs the timed part, so
 * a test can place a second request in between.
 */
#include "engine/audio/audio_source.h"
#include "resources/loading_test_base.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"
#include "ui/components.h"

using namespace engine;
using namespace std::string_literals;

namespace {

class AudioTest : public LoadingTestBase {
 protected:
  AudioTest() {
    RegisterToolkitComponents();
    // The s suffix keeps the zero bytes inside the literal; a plain C string would end at the
    // first one.
    const auto oneSecond = "\1vorbis\0\0\0\0\2\1\0\0\0OggS\0\4\1"s + std::string(7, '\0');
    for (const char* path : {"audio/music", "audio/sound"}) {
      shipped.Add(path, {{EntryOf<AudioClip>("a"), oneSecond}, {EntryOf<AudioClip>("b"), oneSecond}});
    }
    shipped.Open();
  }
  // The setting is static, so a test that replaced it would otherwise mute the tests that run
  // after it.
  ~AudioTest() override {
    SoundManager::isSoundOn = [] { return true; };
  }

  AudioSource& Make(const std::string& components, int source) {
    Object& object = Parse("<Object>" + components + "</Object>")->Instantiate();
    return dynamic_cast<AudioSource&>(*object.components().at(source));
  }
};

TEST_F(AudioTest, TheLastRequestForMusicWinsAndStopKeepsWorking) {
  AudioSource& source = Make(R"(<AudioSource loop="true"/><MusicManager duration="1"/>)", 0);
  MusicManager& music = MusicManager::instance();
  // Waits 1.1 s, just over the manager's duration of 1, and answers with an empty name unless the
  // source plays at full volume by then.
  const auto playing = [&] {
    Settle();
    Advance(1.1);
    return source.isPlaying() && source.volume() == 1 ? source.clip()->name() : "";
  };
  music.Play("a");
  EXPECT_EQ(playing(), "a");
  music.Play("a");
  EXPECT_EQ(source.volume(), 1);

  music.Play("b");
  music.Play("a");
  EXPECT_EQ(playing(), "a") << "a track that loaded late took over";

  for (const char* track : {"a", "b"}) {
    music.Stop();
    // Half the duration, so the next track is asked for before the stop has had its full time.
    Advance(0.5);
    music.Play(track);
    EXPECT_EQ(playing(), track);
  }
  music.Stop();
  Advance(1.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SoundStartsMutedByTheSettingAndALoopLastsUntilStoppedByName) {
  SoundManager::isSoundOn = [] { return false; };
  AudioSource& loop = Make(R"(<AudioSource/><AudioSource loop="true"/><SoundManager/>)", 1);
  SoundManager& sound = SoundManager::instance();
  EXPECT_TRUE(sound.mute() && loop.mute());

  sound.Play("a", 1, /*loop=*/true);
  sound.Stop("a", /*isLoopClip=*/true);
  Settle();
  EXPECT_FALSE(loop.isPlaying()) << "a loop stopped while it was loading";

  sound.Play("a", 1, /*loop=*/true, /*delay=*/0.5f);
  EXPECT_FALSE(loop.isPlaying());
  Advance(3);
  sound.Stop("b", /*isLoopClip=*/true);
  EXPECT_TRUE(loop.isPlaying());
  sound.Stop("a", /*isLoopClip=*/true);
  EXPECT_FALSE(loop.isPlaying());
}

}  // namespace
