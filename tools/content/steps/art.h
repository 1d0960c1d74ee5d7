#pragma once

namespace content {

class Build;

/// Everything that is drawn with the kit: the built-in atlases and rigs, the story packs with their icons and
/// medals, and the months' pictures.
void CompileArt(Build& build);

}  // namespace content
