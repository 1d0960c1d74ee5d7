#pragma once

#include "content/art/kit.h"
#include "content/rig/rig_source.h"

namespace content {

/// Cuts a <rig> at its bones and skins, and reads its animations.
RigSource ReadPuppet(const Element& source, const Kit& kit);

}  // namespace content
