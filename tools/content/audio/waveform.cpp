/*
 * Holds the sample arithmetic behind mastering: conversion from and to raw bytes, peak
 * measurement, gain, trimming and looping. Levels are given in dB and turned into linear factors
 * once per call. Both ends of a sound are trimmed by the same helpers, which see the frames in
 * reverse order for the tail.
 */
#include "content/audio/waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ranges>

namespace content {
namespace {

constexpr float kPcm16Scale = 32767;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutSeconds = 0.12;

// Amplitude, not power, hence the 20: 20 dB is a factor of 10, and -6 dB about 0.5.
float Gain(double db) { return static_cast<float>(std::pow(10.0, db / 20)); }

void Scale(Waveform::Frame& frame, float gain) {
  frame.left *= gain;
  frame.right *= gain;
}

/// How many frames come before the first that reaches `db`.
std::size_t CountQuiet(auto&& frames, double db) {
  const float threshold = Gain(db);
  const auto loud =
      std::ranges::find_if(frames, [&](const auto& frame) { return frame.peak() >= threshold; });
  return static_cast<std::size_t>(loud - frames.begin());
}

// The first frame is scaled to zero and the gain then climbs evenly; 1 ms is 44 frames in steps of
// 1/44. Given a reversed view, it fades the end out.
void FadeIn(auto&& frames, double seconds) {
  const std::size_t count = std::min(Waveform::FramesIn(seconds), frames.size());
  for (std::size_t i = 0; i < count; ++i) Scale(frames[i], static_cast<float>(i) / static_cast<float>(count));
}

template <typename T>
std::vector<T> Unpack(std::string_view bytes) {
  // Bytes left over after the last whole value are dropped. Copying avoids reading values from
  // bytes that may not be aligned for them.
  std::vector<T> values(bytes.size() / sizeof(T));
  if (!values.empty()) std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

}  // namespace

float Waveform::Frame::peak() const { return std::max(std::abs(left), std::abs(right)); }

Waveform Waveform::FromFloats(std::string_view bytes) { return Waveform(Unpack<Frame>(bytes)); }

Waveform Waveform::FromPcm16(std::string_view bytes) {
  const auto samples = Unpack<std::int16_t>(bytes);
  std::vector<Frame> frames(samples.size() / 2);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i] = {samples[2 * i] / kPcm16Scale, samples[2 * i + 1] / kPcm16Scale};
  }
  return Waveform(std::move(frames));
}

std::string Waveform::ToPcm16() const {
  std::vector<std::int16_t> samples;
  samples.reserve(2 * _frames.size());
  for (const Frame& frame : _frames) {
    for (const float sample : {frame.left, frame.right}) {
      // Clamped before scaling, so that a sample beyond full scale flattens at 32767 and does not
      // wrap round to the other sign.
      samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * kPcm16Scale)));
    }
  }
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t)};
}

std::size_t Waveform::FramesIn(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kRate));
}

double Waveform::peakDb() const {
  float peak = 0;
  for (const Frame& frame : _frames) peak = std::max(peak, frame.peak());
  // Minus infinity for an empty or all-zero sound.
  return 20 * std::log10(peak);
}

double Waveform::Onset(double rangeDb) const {
  return static_cast<double>(CountQuiet(_frames, peakDb() - rangeDb)) / kRate;
}

void Waveform::Amplify(double db) {
  const float gain = Gain(db);
  for (Frame& frame : _frames) Scale(frame, gain);
}

void Waveform::TrimStart(double rangeDb) {
  const auto quiet = static_cast<std::ptrdiff_t>(CountQuiet(_frames, peakDb() - rangeDb));
  _frames.erase(_frames.begin(), _frames.begin() + quiet);
  FadeIn(_frames, kFadeInSeconds);
}

void Waveform::TrimEnd(double rangeDb) {
  _frames.resize(_frames.size() - CountQuiet(_frames | std::views::reverse, peakDb() - rangeDb));
  // Fades what is left after the cut. The fade covers at most half of it, so a very short sound
  // keeps its attack.
  FadeIn(_frames | std::views::reverse, std::min(kFadeOutSeconds, seconds() / 2));
}

void Waveform::FoldIntoLoop(double seconds) {
  // At least one frame, as the remainder below needs a divisor other than zero.
  const std::size_t length = std::max<std::size_t>(FramesIn(seconds), 1);
  for (std::size_t i = length; i < _frames.size(); ++i) {
    // In a loop of 10 s, what sounds at 23 s is added at 3 s, so a long tail can wrap round
    // several times. Sums are written only below `length`, and the frames read lie at or beyond
    // it, so nothing is added twice.
    _frames[i % length].left += _frames[i].left;
    _frames[i % length].right += _frames[i].right;
  }
  // Also pads with silence when the sound is shorter than its loop.
  _frames.resize(length);
}

}  // namespace content
