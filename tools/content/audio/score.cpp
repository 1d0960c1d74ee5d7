/*
 * Takes a score through a chain of command-line programs: abc2midi writes the notes, fluidsynth
 * plays them, and oggenc packs the mastered sound. The steps pass files through scratch folders.
 * The finished Ogg is decoded again and judged before it is returned, and whatever goes wrong
 * leaves as a ContentError that names the score.
 */
#include "content/audio/score.h"

#include <re2/re2.h>

#include <sstream>

#include "content/audio/midi_length.h"
#include "content/base/error.h"
#include "content/base/files.h"
#include "content/base/program.h"
#include "content/base/strings.h"

namespace content {
namespace {

namespace fs = std::filesystem;

const std::string kRate = std::to_string(Waveform::kRate);

/// Even a warning stops the build: a bar of the wrong length would put the voices out of step.
void Transcribe(const fs::path& score, const fs::path& midi) {
  static const RE2 kComplaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? ?: (.*))");
  const std::string output = RunProgram({"abc2midi", fs::absolute(score), "-o", midi});
  std::string line, complaint;
  // Only the first complaint is reported. When it gives no position, `line` stays empty and
  // becomes 0, which points at the file as a whole.
  if (RE2::PartialMatch(output, kComplaint, &line, &complaint)) {
    throw ContentError({score, static_cast<int>(ParseNumber(line).value_or(0))}, complaint);
  }
  // Catches a run that printed no complaint but wrote no file either.
  if (!fs::exists(midi)) throw ContentError({score}, "the score holds no tune");
}

// Reads the directives from the score's own text. `midi` must already be written, because "%%loop"
// takes its length from there. If "%%level" appears more than once, the last one counts.
Mastering ReadMastering(const fs::path& score, const fs::path& midi, ClipKind kind) {
  Mastering mastering;
  mastering.kind = kind;
  std::istringstream text(ReadFile(score));
  int number = 1;
  // The number goes up in the loop header, so blank lines, which `continue` early, are counted as
  // well.
  for (std::string line; std::getline(text, line); ++number) {
    const auto words = Split(line, " \t\r");
    if (words.empty()) continue;
    // The written length is used, not that of the played sound, which rings on after the last
    // note.
    if (words[0] == "%%loop") mastering.loopSeconds = MidiLength(ReadFile(midi));
    if (words[0] != "%%level") continue;
    const auto level = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
    if (!level) throw ContentError({score, number}, "%%level takes one number, in decibels");
    mastering.levelDb = *level;
  }
  if (kind == ClipKind::Music && !mastering.loopSeconds)
    throw ContentError({score}, "music must have %%loop");
  return mastering;
}

/// Everything plays in one room, and with an empty command file in place of the user's own.
Waveform Synthesise(const fs::path& midi) {
  const ScratchFolder scratch;
  WriteFile(scratch / "commands", "");
  RunProgram({"fluidsynth", "-niq", "-f", scratch / "commands", "--chorus=0", "-osynth.reverb.room-size=0.7",
              "-osynth.reverb.damp=0.4", "-osynth.reverb.width=0.8", "-osynth.reverb.level=0.7",
              "--sample-rate=" + kRate, "--audio-file-type=raw", "--audio-file-format=float", "--fast-render",
              scratch / "samples", kSoundFont, midi});
  // FromFloats expects just what the options above ask for: headerless stereo floats at `kRate`.
  return Waveform::FromFloats(ReadFile(scratch / "samples"));
}

/// The fixed serial number makes the same sound give the same bytes.
std::string EncodeOgg(const Waveform& sound) {
  const ScratchFolder scratch;
  // oggenc takes raw input as 16-bit stereo unless told otherwise, which is the form ToPcm16
  // gives.
  WriteFile(scratch / "samples", sound.ToPcm16());
  RunProgram({"oggenc", "--quiet", "--raw", "--raw-rate=" + kRate, "--quality=3", "--serial=1", "--output",
              scratch / "clip.ogg", scratch / "samples"});
  return ReadFile(scratch / "clip.ogg");
}

std::string Render(const fs::path& score, ClipKind kind) {
  const ScratchFolder scratch;
  const fs::path midi = scratch / "score.mid";
  // Must come first: both the directives and the synthesiser need the MIDI file.
  Transcribe(score, midi);
  const Mastering mastering = ReadMastering(score, midi, kind);
  std::string ogg = EncodeOgg(Master(Synthesise(midi), mastering));

  std::string faults;
  // The decoded Ogg is judged and not the sound that went in, because lossy coding can shift the
  // peaks.
  for (const auto& fault : FindFaults(DecodeOgg(ogg), mastering))
    faults += (faults.empty() ? "" : "; ") + fault;
  if (!faults.empty()) throw ContentError({score}, faults);
  return ogg;
}

}  // namespace

std::string RenderScore(const fs::path& file, ClipKind kind) {
  try {
    // ContentError is itself a runtime_error, so it has to be caught first; otherwise its message
    // would get the file name a second time. Other runtime errors, such as a change of tempo found
    // by MidiLength, gain the name below.
    return Render(file, kind);
  } catch (const ContentError&) {
    throw;
  } catch (const std::runtime_error& error) {
    throw ContentError({file}, error.what());
  }
}

Waveform DecodeOgg(std::string_view ogg) {
  const ScratchFolder scratch;
  WriteFile(scratch / "clip.ogg", ogg);
  // "--raw" leaves out the WAV header, which would otherwise be read as samples.
  RunProgram({"oggdec", "--quiet", "--raw", "--output", scratch / "samples", scratch / "clip.ogg"});
  return Waveform::FromPcm16(ReadFile(scratch / "samples"));
}

}  // namespace content
