#pragma once

#include <string_view>

namespace content {

/// The written length in seconds of a standard MIDI file that keeps one tempo, to the nearest eighth note.
/// Throws std::runtime_error for a damaged file or a change of tempo.
double MidiLength(std::string_view midi);

}  // namespace content
