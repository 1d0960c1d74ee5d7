#pragma once

#include "engine/assets/audio_clip.h"

namespace engine {

/// A clip's length in seconds, read from its Ogg headers without a decoder or a device. 0 if it is damaged.
double ClipLength(const AudioClip& clip);

}  // namespace engine
