#include "content/steps/steps.h"

#include "content/build/build.h"
#include "content/levels/compile_levels.h"
#include "content/steps/art.h"
#include "content/steps/copies.h"

namespace content {
namespace {

using Step = void (*)(Build&);

// clang-format off
/// Steps that need only their own sources. They run side by side.
const std::vector<Step> kMakingSteps = {
    CompileArt,
    CompileLevels,
    CopyFonts,
    CopyResources,
    CopyServerFiles,
};

/// Steps that look up the sprites, rigs, sounds and texts that those have made.
const std::vector<Step> kLinkingSteps = {
};
// clang-format on

}  // namespace

void RunSteps(Build& build) {
  build.ForEach(kMakingSteps, [&](Step step) { step(build); });
  if (build.errors().empty()) build.ForEach(kLinkingSteps, [&](Step step) { step(build); });
}

}  // namespace content
