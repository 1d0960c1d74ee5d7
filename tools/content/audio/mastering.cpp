/*
 * Brings a raw recording to its final length and loudness, and separately judges a finished clip
 * against the limits for shipping. The length is settled first, since the gain is measured on what
 * remains. Both functions take the same Mastering, which tells whether the clip is music and
 * whether it loops.
 */
#include "content/audio/mastering.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/audio/loudness.h"

namespace content {
namespace {

constexpr double kEffectLufs = -18;
constexpr double kMusicLufs = -25;
constexpr double kSilenceDb = -90;
constexpr double kStartRangeDb = 36;
constexpr double kTailRangeDb = 42;

/// Leaves room for the music and a second effect to be mixed in.
constexpr double kHighestPeakDb = -3;
constexpr double kOnsetRangeDb = 30;
constexpr double kLatestOnsetSeconds = 0.015;
constexpr double kShortestMusicSeconds = 60;
constexpr double kSeamSeconds = 0.05;
constexpr double kSeamRangeDb = 36;

/// Whether a loop dies away before it comes round.
bool EndsInSilence(const Waveform& clip) {
  // Only the last 50 ms are compared with the peak of the whole clip; a shorter clip is compared
  // with itself and so never counts as silent.
  const auto& frames = clip.frames();
  const auto count = static_cast<std::ptrdiff_t>(std::min(Waveform::FramesIn(kSeamSeconds), frames.size()));
  return Waveform({frames.end() - count, frames.end()}).peakDb() < clip.peakDb() - kSeamRangeDb;
}

}  // namespace

Waveform Master(Waveform sound, const Mastering& mastering) {
  // An empty or all-zero sound has a peak of minus infinity and stops here, before any gain is
  // worked out from it.
  if (sound.peakDb() < kSilenceDb) throw std::runtime_error("the score makes no sound");
  if (mastering.loopSeconds) {
    // A loop is not trimmed, since that would change the length of its round.
    sound.FoldIntoLoop(*mastering.loopSeconds);
  } else {
    sound.TrimStart(kStartRangeDb);
    sound.TrimEnd(kTailRangeDb);
  }
  // An effect measured at -24 LUFS falls 6 dB short of -18; with a `levelDb` of 2 it is raised by
  // 8 dB.
  const double shortfall = mastering.kind == ClipKind::Music ? kMusicLufs - MeanLoudness(sound)
                                                             : kEffectLufs - PeakLoudness(sound);
  sound.Amplify(shortfall + mastering.levelDb);
  return sound;
}

std::vector<std::string> FindFaults(const Waveform& clip, const Mastering& mastering) {
  std::vector<std::string> faults;
  if (const double peak = clip.peakDb(); peak > kHighestPeakDb) {
    faults.push_back(fmt::format("it peaks at {:.1f} dB and would clip in the mix; the limit is {} dB", peak,
                                 kHighestPeakDb));
  }
  // TrimStart keeps sound from 36 dB below the peak, so a clip that swells slowly can still take
  // too long to come within 30 dB and be reported here.
  if (const double onset = clip.Onset(kOnsetRangeDb); onset > kLatestOnsetSeconds) {
    faults.push_back(fmt::format("it starts with {:.0f} ms of silence", onset * 1000));
  }
  if (mastering.kind == ClipKind::Music && clip.seconds() < kShortestMusicSeconds) {
    faults.push_back(fmt::format("it lasts {:.1f} s; music must last {} s or more", clip.seconds(),
                                 kShortestMusicSeconds));
  }
  if (mastering.loopSeconds && EndsInSilence(clip)) faults.push_back("it falls silent before it loops");
  return faults;
}

}  // namespace content
