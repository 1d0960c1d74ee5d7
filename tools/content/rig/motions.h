#pragma once

#include <vector>

#include "content/rig/rig_source.h"

namespace content {

/// How long a layer of a story picture takes to come or to go.
inline constexpr float kEntranceSeconds = 0.8f;

/// The curves by which a bone makes the entrance that `element` names, beginning at `start`.
std::vector<RigSource::Curve> EntranceCurves(const Element& element, int bone, float start);

/// The ambient curves of the loop that `element` names, begun `phase` (0 to 1) of the way through.
std::vector<RigSource::Curve> LoopCurves(const Element& element, int bone, bool mirrored, float phase);

}  // namespace content
