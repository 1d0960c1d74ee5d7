/*
 * Turns each stereo frame into one K-weighted power, then averages these powers and converts the
 * average to LUFS. One measure averages over the whole sound, the other over the window of highest
 * energy.
 */
#include "content/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace content {
namespace {

constexpr double kMomentSeconds = 0.4;
constexpr double kLufsOffset = -0.691;

/// A second-order filter in transposed direct form II.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;

  // The order matters: `z1` must take in the old `z2` before that is overwritten.
  double operator()(double in) {
    const double out = b0 * in + z1;
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

/// The ear's sensitivity for one channel: a lift of the treble and a cut of the deep bass.
struct KWeighting {
  static_assert(Waveform::kRate == 44100, "the coefficients hold for this rate only");
  Biquad shelf{1.530841230, -2.650979995, 1.169079080, -1.663655113, 0.712595428};
  Biquad highPass{1, -2, 1, -1.989169674, 0.989199036};

  double Power(double sample) {
    const double weighted = highPass(shelf(sample));
    return weighted * weighted;
  }
};

std::vector<double> WeightedPowers(const Waveform& sound) {
  // The filters remember earlier samples, so each channel needs its own pair, fresh for each
  // sound.
  KWeighting left, right;
  std::vector<double> powers;
  powers.reserve(sound.frames().size());
  for (const auto& frame : sound.frames())
    powers.push_back(left.Power(frame.left) + right.Power(frame.right));
  return powers;
}

// An average power of 1 gives -0.691 LUFS. Zero energy gives minus infinity, so silence has to be
// turned away before its loudness is used as a gain.
double Lufs(double energy, std::size_t frames) {
  return kLufsOffset + 10 * std::log10(energy / static_cast<double>(frames));
}

}  // namespace

double MeanLoudness(const Waveform& sound) {
  const auto powers = WeightedPowers(sound);
  return Lufs(std::accumulate(powers.begin(), powers.end(), 0.0), powers.size());
}

double PeakLoudness(const Waveform& sound) {
  const auto powers = WeightedPowers(sound);
  const std::size_t window = Waveform::FramesIn(kMomentSeconds);
  double energy = 0;
  double highest = 0;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    // A running sum: each step adds the newest frame and drops the one that leaves the window.
    energy += powers[i] - (i >= window ? powers[i - window] : 0);
    highest = std::max(highest, energy);
  }
  // Divides by the full window even for a shorter sound, as if silence followed it: 0.1 s of
  // steady power measures about 6 dB below 0.4 s of the same.
  return Lufs(highest, window);
}

}  // namespace content
