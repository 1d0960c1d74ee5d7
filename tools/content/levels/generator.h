#pragma once

#include <vector>

#include "content/levels/level.h"
#include "content/levels/lexicon.h"

namespace content::levels {

/// Makes the whole catalogue. For each level in turn it drafts a board on every unused wheel of the planned
/// size and keeps the draft with the freshest, plainest words. Nothing is left to chance: the same lists
/// always give the same levels. Throws when the lists cannot fill a level.
std::vector<Level> GenerateLevels(const Lexicon& lexicon);

}  // namespace content::levels
