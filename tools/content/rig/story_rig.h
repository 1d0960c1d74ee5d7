#pragma once

#include "content/art/picture.h"
#include "content/rig/rig_source.h"

namespace content {

/// A story picture as a rig. Its animations are, in order, the loop of the empty picture and then each
/// section's entrance and loop. They settle only what shows: the gentle motion is ambient, and runs on
/// unbroken from one to the next.
RigSource RigPicture(const Picture& picture);

}  // namespace content
