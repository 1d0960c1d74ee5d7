#pragma once

#include <filesystem>
#include <string>

#include "content/audio/mastering.h"

namespace content {

/// The instruments that every score is played on.
inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Plays an ABC score and gives the mastered clip as an Ogg file. Besides the standard's directives a score
/// may have "%%loop" and "%%level DB". Throws a ContentError for a mistake in it or a clip unfit to ship.
std::string RenderScore(const std::filesystem::path& file, ClipKind kind);

/// The sound of an Ogg file that `RenderScore` made.
Waveform DecodeOgg(std::string_view ogg);

}  // namespace content
