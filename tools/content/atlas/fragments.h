#pragma once

#include <vector>

#include "content/art/image.h"

namespace content {

/// The box around all that is visible, with a clear pixel on each side where the image has one, so that
/// edges stay smooth when the sprite turns. Empty for a blank image.
PixelBox Trim(const Image& image);

/// Boxes that together hold all that is visible. The image is cut only along clear gaps, so that no seam can
/// show, and only where that leaves markedly less to store and to draw.
std::vector<PixelBox> FindFragments(const Image& image);

}  // namespace content
