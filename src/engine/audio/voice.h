#pragma once

#include <optional>

#include "engine/audio/audio_device.h"

namespace engine {

/// One playing of a clip, from its construction until it ends or is destroyed. Whether it has ended is told
/// by the engine's real clock and never by the device, so a run replays the same with sound or without.
class Voice {
 public:
  Voice(const AssetPtr<AudioClip>& clip, bool loop, float gain);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  bool ended() const;
  void set_gain(float gain);
  void set_paused(bool paused);

 private:
  AudioDevice::Ticket _ticket;
  double _endTime;
  std::optional<double> _pauseTime;
};

}  // namespace engine
