#pragma once

#include <filesystem>

#include "content/build/build.h"

namespace content {

/// Turns the build's packs into files: the built-in resources, the shipped bundles with their manifest and
/// name map, and the downloadable groups with theirs. Reports what is over its size budget.
void Assemble(Build& build);

/// Makes assets/, cdn/ and tables/ in `folder` hold the build's files and no others. A file that already has
/// the right bytes is left alone.
void Publish(const Build& build, const std::filesystem::path& folder);

}  // namespace content
