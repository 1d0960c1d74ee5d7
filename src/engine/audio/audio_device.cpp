/*
 * Plays clips through SDL_mixer, either on one of a fixed set of channels or as the single music
 * stream. The static calls go to the mixer that `_open` points at and do nothing while it is null.
 * `Start` records a fresh ticket for the channel or stream it used, and the later calls search for
 * that ticket to learn what to act on. A newer sound overwrites the record, so the old ticket then
 * matches nothing.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "engine/base/console.h"
#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kAnyGroup = -1;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// Gains outside 0 to 1 are clamped: 0.5 gives 64 of the mixer's 128, and 1.7 gives 128.
int Volume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// Reads the clip's bytes in place, without a copy, so the clip must outlive whatever reads from
// this.
SDL_RWops* Open(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
}

void ReportUnplayable(const AudioClip& clip) {
  Console::Fault("cannot play " + clip.name() + ": " + Mix_GetError());
}

/// Keeps the system's sound libraries from listing, on standard error, each device that they did not find.
bool OpenQuietly() {
  const FileDescriptor nowhere("/dev/null", O_WRONLY);
  // This copy is the way back to the real standard error once `dup2` has replaced it. It closes on
  // exec, so no child program inherits it.
  const int errors = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  dup2(nowhere.get(), STDERR_FILENO);
  const bool opened = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
  dup2(errors, STDERR_FILENO);
  close(errors);
  return opened;
}

/// The mixer does not tell which device it opened, but that is the only one. 0 if it has been unplugged.
SDL_AudioDeviceID PlayingDevice() {
  constexpr SDL_AudioDeviceID kMostDevices = 16;
  for (SDL_AudioDeviceID device = 1; device <= kMostDevices; ++device) {
    if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING) return device;
  }
  return 0;
}

/// Keeps the device still for as long as this exists. Pausing alone leaves its thread waking to write
/// silence; the lock makes it sleep.
class Suspension {
 public:
  // The destructor undoes these in reverse. The lock belongs to the thread that took it, so the
  // same thread must end the suspension.
  Suspension() {
    SDL_PauseAudioDevice(_device, SDL_TRUE);
    SDL_LockAudioDevice(_device);
  }
  ~Suspension() {
    SDL_UnlockAudioDevice(_device);
    SDL_PauseAudioDevice(_device, SDL_FALSE);
  }
  Suspension(const Suspension&) = delete;
  Suspension& operator=(const Suspension&) = delete;

 private:
  // Found before the constructor's body runs: once paused, the device would no longer count as
  // playing and could not be found.
  SDL_AudioDeviceID _device = PlayingDevice();
};

AudioDevice::Ticket NextTicket() {
  // The first ticket is 1, as 0 is `None`, and numbers are not reused, so an old ticket cannot
  // match a newer sound.
  static std::uint64_t last = 0;
  return AudioDevice::Ticket{++last};
}

}  // namespace

/// Knows which ticket holds each of the mixer's channels, and its one stream.
class AudioDevice::Mixer {
 public:
  Mixer() { Mix_AllocateChannels(kChannels); }

  Ticket StartChannel(const AssetPtr<AudioClip>& clip, const Playing& playing) {
    Mix_Chunk* chunk = Decoded(clip);
    if (!chunk) return Ticket::None;
    int channel = Mix_GroupAvailable(kAnyGroup);
    // With all channels busy the oldest sound gives way. If the mixer names none it returns -1,
    // which becomes channel 0.
    if (channel < 0) channel = std::max(Mix_GroupOldest(kAnyGroup), 0);
    Mix_Volume(channel, Volume(playing.gain));
    Mix_PlayChannel(channel, chunk, playing.loop ? kForever : 0);
    return _channels[static_cast<std::size_t>(channel)] = NextTicket();
  }

  Ticket StartStream(const AssetPtr<AudioClip>& clip, const Playing& playing) {
    // Comes first, so the old stream is gone even if the new clip turns out to be unplayable.
    StopStream();
    _stream.reset(Mix_LoadMUS_RW(Open(*clip), SDL_TRUE));
    if (!_stream) {
      ReportUnplayable(*clip);
      return Ticket::None;
    }
    _streamedClip = clip;
    Mix_VolumeMusic(Volume(playing.gain));
    // Music counts plays where channels count repeats, so once is 1 here and 0 in `StartChannel`.
    Mix_PlayMusic(_stream.get(), playing.loop ? kForever : 1);
    return _streamTicket = NextTicket();
  }

  void StopStream() {
    // The music must go before the clip it reads from.
    _stream.reset();
    _streamedClip.reset();
    _streamTicket = Ticket::None;
  }

  void SetSuspended(bool suspended) {
    if (!suspended) _suspension.reset();
    // Repeated calls change nothing; a second emplace would first destroy the old suspension and
    // set the device running.
    if (suspended && !_suspension) _suspension.emplace();
  }

  bool IsStream(Ticket ticket) const { return ticket != Ticket::None && ticket == _streamTicket; }

  std::optional<int> ChannelOf(Ticket ticket) const {
    const auto found = std::ranges::find(_channels, ticket);
    // Unused channels hold `None`, so without this test `None` would match the first of them.
    if (ticket == Ticket::None || found == _channels.end()) return std::nullopt;
    return static_cast<int>(found - _channels.begin());
  }

 private:
  Mix_Chunk* Decoded(const AssetPtr<AudioClip>& clip) {
    // The key keeps the clip alive for as long as its decoded sound. A clip that fails stays in
    // the map as null, so it is reported once and not decoded again.
    const auto [entry, isNew] = _chunks.try_emplace(clip, nullptr, Mix_FreeChunk);
    if (isNew) entry->second.reset(Mix_LoadWAV_RW(Open(*clip), SDL_TRUE));
    if (isNew && !entry->second) ReportUnplayable(*clip);
    return entry->second.get();
  }

  std::map<AssetPtr<AudioClip>, Chunk> _chunks;
  std::array<Ticket, kChannels> _channels{};
  /// The stream reads from this clip's bytes, so it is declared first and outlives it.
  AssetPtr<AudioClip> _streamedClip;
  Music _stream{nullptr, Mix_FreeMusic};
  Ticket _streamTicket = Ticket::None;
  std::optional<Suspension> _suspension;
};

AudioDevice::AudioDevice() {
  // A further device leaves `_mixer` empty, so its destructor leaves the first one's sound alone.
  if (_open) return;
  if (!OpenQuietly()) {
    Console::Warning(std::string("playing without sound: ") + Mix_GetError());
    return;
  }
  _mixer = std::make_unique<Mixer>();
  _open = _mixer.get();
}

AudioDevice::~AudioDevice() {
  if (!_mixer) return;
  _open = nullptr;
  // Chunks and music are freed while the audio is still open. The suspension, declared last, is
  // destroyed first, which unlocks the device before it is closed.
  _mixer.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::isOpen() { return _open != nullptr; }

void AudioDevice::SetSuspended(bool suspended) {
  if (_open) _open->SetSuspended(suspended);
}

AudioDevice::Ticket AudioDevice::Start(const AssetPtr<AudioClip>& clip, const Playing& playing) {
  if (!_open) return Ticket::None;
  return playing.streamed ? _open->StartStream(clip, playing) : _open->StartChannel(clip, playing);
}

void AudioDevice::SetGain(Ticket ticket, float gain) {
  if (!_open) return;
  if (_open->IsStream(ticket)) Mix_VolumeMusic(Volume(gain));
  if (const auto channel = _open->ChannelOf(ticket)) Mix_Volume(*channel, Volume(gain));
}

void AudioDevice::SetPaused(Ticket ticket, bool paused) {
  if (!_open) return;
  if (_open->IsStream(ticket)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  if (const auto channel = _open->ChannelOf(ticket)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void AudioDevice::Stop(Ticket ticket) {
  if (!_open) return;
  if (_open->IsStream(ticket)) _open->StopStream();
  // The ticket keeps its place until the channel is reused, and the decoded sound stays for the
  // next start.
  if (const auto channel = _open->ChannelOf(ticket)) Mix_HaltChannel(*channel);
}

}  // namespace engine
