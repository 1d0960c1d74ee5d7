#include "engine/audio/audio_device.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;
using testing::Each;

constexpr std::int16_t kLevel = 8000;

/// A WAV file of 100 stereo frames that all hold `kLevel`, so that a gap in a loop of it shows as a dip.
AssetPtr<AudioClip> SteadyClip() {
  constexpr std::uint32_t kBytes = 400;
  std::string wav;
  const auto put = [&](auto... numbers) {
    (wav.append(reinterpret_cast<const char*>(&numbers), sizeof(numbers)), ...);
  };
  wav += "RIFF";
  put(kBytes + 36);
  wav += "WAVEfmt ";
  put(16, std::int16_t{1}, std::int16_t{2}, 44100, 44100 * 4, std::int16_t{4}, std::int16_t{16});
  wav += "data";
  put(kBytes);
  for (std::uint32_t i = 0; i < kBytes / 2; ++i) put(kLevel);
  return std::make_shared<AudioClip>("steady", wav);
}

/// Has SDL write to a file what it would send to the loudspeaker. The parameter is whether clips are
/// streamed.
class AudioDeviceTest : public testing::TestWithParam<bool> {
 protected:
  AudioDeviceTest() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

  /// Some output from after all that was mixed so far.
  Samples Listen() const {
    constexpr std::size_t kSkippedBytes = 32768;
    Samples samples(8192);
    const std::size_t bytes = samples.size() * sizeof(samples[0]);
    const std::size_t start = fs::file_size(_file) / 4 * 4 + kSkippedBytes;
    while (fs::file_size(_file) < start + bytes) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::ifstream(_file, std::ios::binary).seekg(start).read(reinterpret_cast<char*>(samples.data()), bytes);
    return samples;
  }

  /// The bytes put out in the time that some fifty buffers take.
  std::size_t OutputInAWhile() const {
    const std::size_t before = fs::file_size(_file);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::file_size(_file) - before;
  }

  AudioDevice::Ticket Loop() const {
    return AudioDevice::Start(SteadyClip(), {.loop = true, .streamed = GetParam()});
  }

 private:
  TempFolder _folder;
  fs::path _file = _folder / "output";
};

TEST_P(AudioDeviceTest, LoopsWithoutAGapAndObeysOnlyTheCurrentTicket) {
  const AudioDevice device;
  ASSERT_TRUE(AudioDevice::isOpen());
  const auto first = Loop();
  EXPECT_THAT(Listen(), Each(kLevel));
  AudioDevice::SetPaused(first, true);
  EXPECT_THAT(Listen(), Each(0));
  AudioDevice::SetGain(first, 0.5f);
  AudioDevice::SetPaused(first, false);
  EXPECT_THAT(Listen(), Each(kLevel / 2));
  AudioDevice::Stop(first);
  EXPECT_THAT(Listen(), Each(0));

  Loop();
  AudioDevice::Stop(first);
  EXPECT_THAT(Listen(), Each(kLevel));
}

TEST_P(AudioDeviceTest, WhileSuspendedItWritesNotEvenSilenceAndCanStillBeClosed) {
  constexpr std::size_t kBytesUnderWay = 8192;
  const AudioDevice device;
  const auto ticket = Loop();
  AudioDevice::SetSuspended(true);
  AudioDevice::SetSuspended(true);
  AudioDevice::SetGain(ticket, 0.5f);
  EXPECT_LE(OutputInAWhile(), kBytesUnderWay);
  AudioDevice::SetSuspended(false);
  EXPECT_THAT(Listen(), Each(kLevel / 2));
  AudioDevice::SetSuspended(true);
}

TEST_P(AudioDeviceTest, AMachineWithoutAudioIsSilent) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  const AudioDevice device;
  EXPECT_FALSE(AudioDevice::isOpen());
  EXPECT_EQ(Loop(), AudioDevice::Ticket::None);
}

INSTANTIATE_TEST_SUITE_P(DecodedAndStreamed, AudioDeviceTest, testing::Bool());

}  // namespace
}  // namespace engine
