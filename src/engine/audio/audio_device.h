#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/audio_clip.h"

namespace engine {

/// The loudspeaker. The game is heard while one exists; without one, or when the machine has no audio, all
/// behaves the same in silence.
class AudioDevice {
 public:
  /// Stands for one playing of a clip. Once that has ended or been displaced, using it does nothing.
  enum class Ticket : std::uint64_t { None };

  struct Playing {
    bool loop = false;
    /// Decoded bit by bit as it plays, in place of the stream before. Otherwise decoded whole, once, and
    /// kept.
    bool streamed = false;
    float gain = 1;
  };

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  static bool isOpen();
  /// Halts the mixing thread, so that a paused game uses no processor time. What was playing goes on
  /// afterwards.
  static void SetSuspended(bool suspended);

  static Ticket Start(const AssetPtr<AudioClip>& clip, const Playing& playing);
  static void SetGain(Ticket ticket, float gain);
  static void SetPaused(Ticket ticket, bool paused);
  static void Stop(Ticket ticket);

 private:
  class Mixer;

  static inline Mixer* _open = nullptr;
  std::unique_ptr<Mixer> _mixer;
};

}  // namespace engine
