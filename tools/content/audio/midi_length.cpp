/*
 * Walks through the chunks of a MIDI file without playing it, adding up the time steps of each
 * track. The longest track gives the length in ticks, which the header's resolution and the single
 * tempo turn into seconds. Every read goes through Reader, which consumes bytes from the front and
 * throws when too few are left.
 */
#include "content/audio/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace content {
namespace {

constexpr std::uint32_t kMetaEvent = 0xFF;
constexpr std::uint32_t kSetTempo = 0x51;
constexpr std::uint32_t kProgramChange = 0xC0;
constexpr std::uint32_t kChannelPressure = 0xD0;
constexpr std::uint32_t kDefaultMicrosecondsPerQuarter = 500000;

/// Takes MIDI's kinds of number from the front of some bytes.
struct Reader {
  std::string_view rest;

  Reader Take(std::size_t count) {
    if (count > rest.size()) throw std::runtime_error("the MIDI file is cut short");
    const Reader taken{rest.substr(0, count)};
    rest.remove_prefix(count);
    return taken;
  }

  std::uint32_t Fixed(std::size_t count) {
    std::uint32_t value = 0;
    for (const unsigned char byte : Take(count).rest) value = value << 8 | byte;
    return value;
  }

  // Seven bits a byte, highest first, until a byte has its top bit clear: 0x83 0x60 gives 3 * 128
  // + 96 = 480.
  std::uint32_t Variable() {
    for (std::uint32_t value = 0;;) {
      const std::uint32_t byte = Fixed(1);
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
  }

  // A chunk is a four-byte tag, which is skipped unchecked, then a four-byte length and that many
  // bytes.
  Reader Chunk() {
    Take(4);
    return Take(Fixed(4));
  }
};

/// Reads to the end of a track, noting its tempo. abc2midi writes every status byte out and no system events.
std::uint32_t TrackTicks(Reader track, std::optional<std::uint32_t>& tempo) {
  std::uint32_t ticks = 0;
  while (!track.rest.empty()) {
    ticks += track.Variable();
    const std::uint32_t status = track.Fixed(1);
    if (status != kMetaEvent) {
      const std::uint32_t kind = status & 0xF0;
      // These two kinds carry one data byte and the other channel messages two. A wrong count
      // would make every later event be read from the wrong place.
      track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      continue;
    }
    const std::uint32_t type = track.Fixed(1);
    // Taken whole even when the type is of no interest, so that the track moves on to the next
    // event.
    Reader data = track.Take(track.Variable());
    if (type != kSetTempo) continue;
    const std::uint32_t next = data.Fixed(3);
    // `tempo` is shared by all the tracks, so they must agree with each other too. Setting the
    // same tempo again is allowed.
    if (tempo && *tempo != next) throw std::runtime_error("a loop must keep one tempo");
    tempo = next;
  }
  return ticks;
}

}  // namespace

double MidiLength(std::string_view midi) {
  Reader file{midi};
  Reader header = file.Chunk();
  // Skips the format and the number of tracks.
  header.Take(4);
  const double ticksPerQuarter = header.Fixed(2);

  std::optional<std::uint32_t> tempo;
  std::uint32_t ticks = 0;
  while (!file.rest.empty()) ticks = std::max(ticks, TrackTicks(file.Chunk(), tempo));

  // Rounds to half quarters, which absorbs notes released slightly early: at 480 ticks to the
  // quarter, 1918 ticks make 7.99 halves, so 4 quarters, or 2 s at the default tempo.
  const double quarters = std::round(2 * ticks / ticksPerQuarter) / 2;
  return quarters * tempo.value_or(kDefaultMicrosecondsPerQuarter) / 1e6;
}

}  // namespace content
