#pragma once

#include "content/base/xml.h"
#include "engine/base/math.h"

namespace content {

/// What an SVG element's `transform` attribute does to its children.
engine::Affine TransformOf(const Element& element);

}  // namespace content
