#pragma once

namespace content {

class Build;

/// levels/levels.txt: checked, then shipped enciphered in "data/level" and in the clear as
/// tables/levels.json.
void CompileLevels(Build& build);

}  // namespace content
