#pragma once

namespace content {

class Build;

/// Runs every step of the content build.
void RunSteps(Build& build);

}  // namespace content
