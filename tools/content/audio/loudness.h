#pragma once

#include "content/audio/waveform.h"

namespace content {

/// The loudness of a whole piece in LUFS: its mean power under the K-weighting of ITU-R BS.1770, ungated.
double MeanLoudness(const Waveform& sound);

/// The loudness of the loudest 400 ms in LUFS, which is how loud a short sound seems.
double PeakLoudness(const Waveform& sound);

}  // namespace content
