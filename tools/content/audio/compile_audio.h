#pragma once

namespace content {

class Build;

/// Makes the bundles "audio/sound" and "audio/music" from the scores in the folders of those names.
void CompileAudio(Build& build);

}  // namespace content
