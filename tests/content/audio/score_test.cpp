/*
 * Renders short tunes in ABC notation to Ogg and checks what comes out: loudness, start, length,
 * repeatable bytes and error messages. Render puts a fixed six-line header before the tune and
 * writes it to a scratch folder as tune.abc, the name that the expected messages begin with.
 */
#include "content/audio/score.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "content/audio/loudness.h"
#include "content/base/error.h"
#include "content/base/files.h"
#include "content/base/program.h"
#include "engine/audio/clip_length.h"

namespace content {
namespace {

/// The tune starts on line 7, and a bar of it lasts a second.
std::string Render(const std::string& tune, ClipKind kind = ClipKind::Effect) {
  const ScratchFolder scratch;
  WriteFile(scratch / "tune.abc", "X:1\nM:2/4\nL:1/8\nQ:1/4=120\nK:D\n%%MIDI program 46\n" + tune + "\n");
  return RenderScore(scratch / "tune.abc", kind);
}

TEST(Loudness, AFullScaleToneInOneChannelReadsAsTheStandardSays) {
  std::vector<Waveform::Frame> frames(Waveform::kRate);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i].left = std::sin(2 * std::numbers::pi * 997 * i / Waveform::kRate);
  }
  // A full-scale sine has a mean square of one half, and 10 log10(0.5) is -3.01. The right channel
  // is left unset and adds nothing.
  EXPECT_NEAR(MeanLoudness(Waveform(frames)), -3.01, 0.05);
}

TEST(Score, AnEffectStartsAtOnceAtItsLevelAndAlwaysGivesTheSameBytes) {
  // The opening rest would last half a second, but an effect drops it. The level is set after
  // rendering, so !pp! does not make the clip quieter: -4 comes out at a peak of -22.
  const std::string tune = "%%level -4\n!pp! z2 DA |";
  const std::string ogg = Render(tune);
  const Waveform clip = DecodeOgg(ogg);
  EXPECT_LT(clip.Onset(30), 0.005);
  EXPECT_NEAR(PeakLoudness(clip), -22, 0.5);
  EXPECT_DOUBLE_EQ(engine::ClipLength({"tune", ogg}), clip.seconds());
  // EXPECT_TRUE keeps a failure from printing the bytes of both clips.
  EXPECT_TRUE(Render(tune) == ogg);
}

TEST(Score, ALoopIsAsLongAsWrittenAndOpensWithItsOwnTail) {
  // A loop keeps its opening rest, since two bars must last exactly two seconds. Sound is still
  // there at once because the ringing of the last notes is laid over the start.
  const Waveform clip = DecodeOgg(Render("%%loop\nz2 DF | Ad fa |"));
  EXPECT_EQ(clip.frames().size(), Waveform::FramesIn(2));
  EXPECT_LT(clip.Onset(30), 0.005);
}

TEST(Score, FaultsAreReportedWithTheirPlace) {
  const struct {
    const char* tune;
    ClipKind kind;
    const char* message;
  } cases[] = {
      {"DFAd |\nDFA | DFAd |", ClipKind::Effect, "tune.abc:8: "},
      {"%%level loud\nDFAd |", ClipKind::Effect, "tune.abc:7: %%level"},
      {"%%level 14\nDFAd |", ClipKind::Effect, "would clip"},
      {"z4 |", ClipKind::Effect, "no sound"},
      {"%%loop\nz2 D2 | z4 | z4 | z4 | z4 | z4 |", ClipKind::Effect, "ms of silence; it falls silent"},
      {"%%loop\nDFAd |", ClipKind::Music, "must last 60 s"},
      {"DFAd |", ClipKind::Music, "must have %%loop"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Render(each.tune, each.kind); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(each.message)));
  }
}

}  // namespace
}  // namespace content
