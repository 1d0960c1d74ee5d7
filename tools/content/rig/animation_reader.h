#pragma once

#include "content/rig/rig_source.h"

namespace content {

/// Reads an <animation> for a rig whose bones, and any animation that this one starts from, are known.
RigSource::Animation ReadAnimation(const Element& element, const RigSource& rig);

}  // namespace content
