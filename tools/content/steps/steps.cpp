#include "content/steps/steps.h"

#include "content/audio/compile_audio.h"
#include "content/build/build.h"
#include "content/challenge/compile_challenge.h"
#include "content/layouts/compile_layouts.h"
#include "content/levels/compile_levels.h"
#include "content/shop/compile_shop.h"
#include "content/steps/art.h"
#include "content/steps/copies.h"
#include "content/steps/story_art.h"
#include "content/steps/texts.h"
#include "content/stories/compile_stories.h"
#include "content/tasks/compile_tasks.h"

namespace content {
namespace {

using Step = void (*)(Build&);

// clang-format off
/// Steps that need only their own sources. They run side by side.
const std::vector<Step> kMakingSteps = {
    CompileArt,
    CompileAudio,
    CompileTexts,
    CompileLevels,
    CompileStories,
    CompileShop,
    CompileChallenge,
    CopyFonts,
    CopyResources,
    CopyServerFiles,
};

/// Steps that look up the sprites, rigs, sounds and texts that those have made. They run in turn on the
/// main thread, where scene objects can be built.
const std::vector<Step> kLinkingSteps = {
    CompileLayouts,
    CheckStoryPictures,
    CompileTasks,
};
// clang-format on

}  // namespace

void RunSteps(Build& build) {
  build.ForEach(kMakingSteps, [&](Step step) { step(build); });
  if (!build.errors().empty()) return;
  for (const Step step : kLinkingSteps) build.Try([&] { step(build); });
}

}  // namespace content
