/*
 * Starts a clip on the device and works out from its length when it will end; each pause then
 * moves that end later.
 */
#include "engine/audio/voice.h"

#include <limits>

#include "engine/audio/clip_length.h"
#include "engine/base/time.h"

namespace engine {
namespace {

/// Anything longer is music, which would take some 10 MB a minute if it were decoded whole.
constexpr double kLongestEffectSeconds = 20;

}  // namespace

Voice::Voice(const AssetPtr<AudioClip>& clip, bool loop, float gain) {
  const double length = ClipLength(*clip);
  _ticket =
      AudioDevice::Start(clip, {.loop = loop, .streamed = length > kLongestEffectSeconds, .gain = gain});
  _endTime = loop ? std::numeric_limits<double>::infinity() : Time::realtimeSinceStartup() + length;
}

Voice::~Voice() { AudioDevice::Stop(_ticket); }

bool Voice::ended() const { return _pauseTime.value_or(Time::realtimeSinceStartup()) >= _endTime; }

void Voice::set_gain(float gain) { AudioDevice::SetGain(_ticket, gain); }

void Voice::set_paused(bool paused) {
  // A repeated pause must not overwrite the time at which the first began.
  if (paused == _pauseTime.has_value()) return;
  const double now = Time::realtimeSinceStartup();
  // A 5 second clip started at 10 ends at 15; paused at 12 and resumed at 20, it ends at 23. A
  // looping voice stays at infinity.
  if (!paused) _endTime += now - *_pauseTime;
  _pauseTime = paused ? std::optional(now) : std::nullopt;
  AudioDevice::SetPaused(_ticket, paused);
}

}  // namespace engine
