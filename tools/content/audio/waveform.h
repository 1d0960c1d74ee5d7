#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Stereo sound at the one rate that all the game's audio has. Full scale is -1 to 1.
class Waveform {
 public:
  static constexpr int kRate = 44100;

  struct Frame {
    float left = 0;
    float right = 0;

    float peak() const;
  };

  Waveform() = default;
  explicit Waveform(std::vector<Frame> frames) : _frames(std::move(frames)) {}

  /// Both forms are interleaved, headerless and in the machine's byte order.
  static Waveform FromFloats(std::string_view bytes);
  static Waveform FromPcm16(std::string_view bytes);
  std::string ToPcm16() const;

  static std::size_t FramesIn(double seconds);

  const std::vector<Frame>& frames() const { return _frames; }
  double seconds() const { return static_cast<double>(_frames.size()) / kRate; }

  /// The highest sample, in dB of full scale.
  double peakDb() const;
  /// The seconds that pass before the sound first comes within `rangeDb` of its peak.
  double Onset(double rangeDb) const;

  void Amplify(double db);
  /// Cuts off what lies more than `rangeDb` below the peak, and fades the new edge so that it cannot click.
  void TrimStart(double rangeDb);
  void TrimEnd(double rangeDb);
  /// Makes a loop of the given length: whatever rings on past it is mixed into the start, where it is heard
  /// when the loop comes round.
  void FoldIntoLoop(double seconds);

 private:
  std::vector<Frame> _frames;
};

}  // namespace content
