#pragma once

namespace content {

class Build;

/// Merges text/*.csv into the enciphered localization table and makes its keys known to the build.
void CompileTexts(Build& build);

}  // namespace content
