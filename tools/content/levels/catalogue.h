#pragma once

#include <filesystem>
#include <vector>

#include "content/levels/level.h"

namespace content::levels {

/// Generates the levels from the word lists in `folder` and writes them to its levels.txt.
void WriteCatalogue(const std::filesystem::path& folder);

/// The levels of `folder`'s levels.txt. Throws a ContentError at the first line that breaks a rule.
std::vector<Level> ReadCatalogue(const std::filesystem::path& folder);

}  // namespace content::levels
