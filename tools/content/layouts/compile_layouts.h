#pragma once

namespace content {

class Build;

/// Expands every layout, builds it once as the game would so that every field and name in it is checked, and
/// ships it as a template.
void CompileLayouts(Build& build);

}  // namespace content
