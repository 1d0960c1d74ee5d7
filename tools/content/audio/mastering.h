#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/audio/waveform.h"

namespace content {

enum class ClipKind { Effect, Music };

/// What a synthesised score is to become.
struct Mastering {
  ClipKind kind = ClipKind::Effect;
  /// Decibels above or below the usual loudness of its kind.
  double levelDb = 0;
  /// The length of one round, when it loops.
  std::optional<double> loopSeconds;
};

/// Trims a sound or folds it into its loop, and brings it to its loudness. Throws when there is only silence.
Waveform Master(Waveform sound, const Mastering& mastering);

/// What keeps a finished clip from being shipped, as one sentence for each fault.
std::vector<std::string> FindFaults(const Waveform& clip, const Mastering& mastering);

}  // namespace content
