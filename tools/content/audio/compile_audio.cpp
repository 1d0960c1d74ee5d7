/*
 * Renders every score of a folder through the cache and adds the clip to that folder's bundle
 * under the score's file name. The instruments are digested once and shared by all the keys.
 */
#include "content/audio/compile_audio.h"

#include "content/audio/score.h"
#include "content/base/digest.h"
#include "content/base/files.h"
#include "content/build/build.h"

namespace content {
namespace {

void CompileBundle(Build& build, const std::string& path, ClipKind kind, const std::string& instruments) {
  Pack& bundle = build.Shipped(path);
  build.ForEach(ListFiles(build.root() / path, ".abc"), [&](const std::filesystem::path& score) {
    // Whatever shapes the clip belongs in the key. The kind is covered by the path, since each
    // folder is compiled as one kind only.
    const Cache::Key key = {"audio 1", path, instruments, ReadFile(score)};
    bundle.AddAudio(score.stem(), build.cache().Fetch(key, [&] { return RenderScore(score, kind); }));
  });
}

}  // namespace

void CompileAudio(Build& build) {
  const std::string instruments = Digest(ReadFile(kSoundFont));
  CompileBundle(build, "audio/music", ClipKind::Music, instruments);
  CompileBundle(build, "audio/sound", ClipKind::Effect, instruments);
}

}  // namespace content
